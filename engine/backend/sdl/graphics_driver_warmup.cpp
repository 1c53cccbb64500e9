#include "engine/backend/sdl/graphics_driver_warmup.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace kh {
namespace {

namespace fs = std::filesystem;

// Mesa's drivers are one file under many names: any name loads all of them. Mesa looks in
// LIBGL_DRIVERS_PATH, else in "dri" beside the GL library; empty when there is no Mesa GL.
fs::path mesaDriverFile() {
    if (const char* dirs = std::getenv("LIBGL_DRIVERS_PATH"); dirs && *dirs)
        return fs::path(std::string(dirs, std::strcspn(dirs, ":"))) / "swrast_dri.so";
    void* gl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!gl) return {};
    Dl_info info{};
    void* symbol = dlsym(gl, "glXGetProcAddressARB");
    if (!symbol || dladdr(symbol, &info) == 0 || !info.dli_fname) return {};
    return fs::path(info.dli_fname).parent_path() / "dri" / "swrast_dri.so";
}

void loadDriver() {
    std::error_code ec;
    if (fs::exists("/proc/driver/nvidia", ec)) return;   // the vendor's GL, not Mesa's
    const fs::path driver = mesaDriverFile();
    if (driver.empty() || !fs::exists(driver, ec)) return;
    // The flags Mesa opens it with, so that its own open finds the work done.
    dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL);   // kept for the process's life
}

}  // namespace

void warmUpGraphicsDriver() {
    static std::atomic<bool> started{false};
    if (started.exchange(true)) return;
    try {
        std::thread(loadDriver).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the renderer loads the driver itself, as it always could.
    }
}

}  // namespace kh
