/*
 * Checks a web address and hands it to a launcher program in a child process, without waiting for
 * that process. An address passes through length, character, scheme and host checks, and the first
 * that fails supplies the reason for the log line. Started children are remembered by process id
 * and collected later, at the next open, on an explicit call or at destruction.
 */
#include "engine/device/url_opener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>

#include "engine/core/log.h"

// POSIX leaves it to the program to declare this variable; it passes our environment on to the
// launcher.
extern char** environ;

namespace kh {

namespace {

constexpr std::size_t kMaxUrlLength = 4096;

// Folds only the text to lower case, so prefix must already be lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '.';
}
bool isIpv6Char(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

// host[:port] of the authority, user info already removed.
std::string hostProblem(std::string_view hostAndPort) {
    // Keeps its leading ':' until the digit check, in both branches. For "[::1]:8080" the address
    // is "::1" and port is ":8080".
    std::string_view port;
    if (!hostAndPort.empty() && hostAndPort.front() == '[') {
        std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) return "unclosed '[' in the host";
        std::string_view address = hostAndPort.substr(1, close - 1);
        if (address.empty()) return "no host";
        for (char c : address)
            if (!isIpv6Char(c)) return "bad character in the host";
        std::string_view rest = hostAndPort.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return "bad text after the host";
        port = rest;
    } else {
        std::size_t colon = hostAndPort.find(':');
        std::string_view host = hostAndPort.substr(0, colon);
        if (host.empty()) return "no host";
        if (host.front() == '-' || host.front() == '.') return "bad host";
        for (char c : host)
            if (!isHostChar(c)) return "bad character in the host";
        if (colon != std::string_view::npos) port = hostAndPort.substr(colon);
    }
    // A ':' with nothing after it passes, as the loop then has no characters to check.
    if (!port.empty()) {
        port.remove_prefix(1);  // the ':'
        for (char c : port)
            if (!isDigit(c)) return "bad port";
    }
    return {};
}

// Keeps the log line on one line and of reasonable length.
std::string printable(std::string_view text) {
    std::string result;
    for (char c : text.substr(0, 200)) {
        auto byte = static_cast<unsigned char>(c);
        result += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (text.size() > 200) result += "...";
    return result;
}

}  // namespace

UrlOpener::UrlOpener(std::string launcher) : launcher_(std::move(launcher)) {}

UrlOpener::~UrlOpener() { reapFinished(); }

std::string UrlOpener::refusalReason(std::string_view url) {
    if (url.empty()) return "empty address";
    if (url.size() > kMaxUrlLength) return "address too long";
    // A launcher could take a leading '-' for the start of an option instead of an address.
    if (url.front() == '-') return "starts with '-'";
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return "blank or control character";
        // Browsers read a backslash as '/', other parsers do not: they would disagree about the host.
        if (c == '\\') return "backslash";
    }
    std::string_view rest;
    if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return "not an http:// or https:// address";
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // The last '@' ends the user info, so the host check sees what follows it and not a host-like
    // user name.
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    return hostProblem(authority);
}

bool UrlOpener::open(const std::string& url) {
    // Collecting here keeps the list from growing with finished launchers over a long run.
    reapFinished();
    if (std::string reason = refusalReason(url); !reason.empty()) {
        logLine("UrlOpener: refused to open \"" + printable(url) + "\" (" + reason + ")");
        return false;
    }
    // argv needs writable char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = launcher_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // No shell: the address reaches the launcher as exactly one argument, whatever it contains.
    int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        logLine("UrlOpener: cannot start " + printable(launcher_) + " (" + std::strerror(error) + ")");
        return false;
    }
    children_.push_back(child);
    return true;
}

// With WNOHANG, waitpid returns 0 for a child that is still running; such a child stays in the
// list for the next call.
void UrlOpener::reapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        pid_t result = ::waitpid(child, &status, WNOHANG);
        // ECHILD: someone else reaped it (or SIGCHLD is ignored); either way it is gone.
        return result == child || (result < 0 && errno == ECHILD);
    });
}

}  // namespace kh
