# Writes a page's service worker: web/service-worker.js with the build's name
# (the first 16 hex digits of a SHA-256 over every file the page serves, so
# any change of any file makes a new build) and the list of those files.
#   cmake -DPAGE_DIR=<page folder> -DTEMPLATE=<service-worker.js>
#         -DOUTPUT=<file> "-DFILES=<file;file...>" -P ServiceWorker.cmake
foreach(variable PAGE_DIR TEMPLATE OUTPUT FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "ServiceWorker.cmake needs -D${variable}")
  endif()
endforeach()

set(digests "")
set(quoted "")
foreach(file ${FILES})
  if(NOT EXISTS ${PAGE_DIR}/${file})
    message(FATAL_ERROR "the page has no ${file}")
  endif()
  file(SHA256 ${PAGE_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  if(quoted)
    string(APPEND quoted ",")
  endif()
  string(APPEND quoted "'${file}'")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 GLIMMET_BUILD)
set(GLIMMET_FILES ${quoted})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
