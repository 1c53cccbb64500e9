# Helpers shared by every target of the build.

function(kh_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(KH_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(KH_SANITIZE)
  add_compile_options(-fsanitize=${KH_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${KH_SANITIZE})
  # GCC's flow analysis gives false "may be used uninitialized" warnings under the sanitizers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()


if(KH_FUZZ)
  # The fuzz build instruments everything it links for coverage and the sanitizers, so the fuzzers
  # see inside the parser and the scene builder; the fuzzer's own main comes with each target.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
