# glimmet_check_ad_unit(<setting> <value>)
# Stops the configure step unless value is empty or an ad-unit id: letters,
# digits and - _ / ~ : . only. The value becomes a C++ string literal, so
# nothing that could end or change it (quotes, backslashes, spaces) gets in.
# Also run as a script (cmake -DSETTING=... -DVALUE=... -P CheckAdUnit.cmake)
# by the ads tests.
function(glimmet_check_ad_unit setting value)
  if(NOT value MATCHES "^[A-Za-z0-9_./~:-]*$")
    message(FATAL_ERROR "${setting} is not an ad-unit id: \"${value}\". "
      "Use only letters, digits and - _ / ~ : . (or leave it empty for no banner).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SETTING)
  glimmet_check_ad_unit("${SETTING}" "${VALUE}")
  message(STATUS "${SETTING} accepted")
endif()
