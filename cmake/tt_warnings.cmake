# Warnings every target of ours compiles with. They become errors only when TT_WERROR is on: the
# project's own builds (make test, make build, CI) turn it on; someone who builds the game as a user or
# packager, with another compiler or another set of flags, gets the warnings without a failed build.
#
# GCC 12 reports -Wrestrict at -O3 inside libstdc++'s own string code wherever a string is built from a
# literal and another string (GCC bugs 105329 and 105651, mended in GCC 13): a false alarm about the
# library, not about our code, so that one warning is off for GCC before 13.
set(TT_GCC12_FALSE_ALARMS $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
function(tt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
                                           ${TT_GCC12_FALSE_ALARMS} $<$<BOOL:${TT_WERROR}>:-Werror>)
endfunction()
