# Debian packages made by `cpack -G DEB` in a build directory, one per install component:
#   kvdatecalc      the program, its desktop entry and icons (component app)
#   libkelvarn-dev  the date library's headers, static library and CMake package (component dev)
#   python3-kelvarn the Python module kelvarn (component python; not in the sanitizer build)
# each with its copyright file and changelog, the programs with their manual pages.
set(CPACK_PACKAGE_VENDOR "${KV_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "${KV_COMPANY_NAME} <support@kelvarn.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
# CPackDeb puts this summary before each package's own description unless it is CMake's
# default text; the packages below bring their own first lines.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps computes the program's dependencies on Qt and the C and C++ run-time libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_APP_PACKAGE_NAME kvdatecalc)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION utils)
# Debian's policy keeps each line of a long description within 80 characters.
set(CPACK_DEBIAN_APP_DESCRIPTION "desktop date calculator for money-market and bond dates
Pick a start date, a business-day convention, a day-count basis and a tenor;
the window shows at once the end date, the number of days and the year
fraction between the two dates. kvdate computes the same from the command
line and from CSV files.")
# What the programs load at run time without linking to it: the X11 platform plugin, the font
# that stands in for Arial, xdg-open for the About box's web and mail links, and libical
# (libical.so.3) for the first iCalendar file they read.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, xdg-utils, libical3")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libkelvarn-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_DESCRIPTION "date library of the KV Date Calculator, development files
Calendar dates, holiday calendars of financial centres, business-day
conventions, tenors and day-count bases in standard C++20: the headers, the
static libraries and a CMake package, used with
find_package(kelvarn CONFIG REQUIRED) and the targets kelvarn::kelvarn and
kelvarn::kelvarn_import (holidays from iCalendar files and date lists,
through libical).")
# kelvarn_import loads libical (libical.so.3) when a program first reads an iCalendar file, so
# the programs built with it need the library at run time, though not its headers.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libical3")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-kelvarn)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "money-market dates for NumPy, pandas and Dask
The date library of the KV Date Calculator as the Python module kelvarn: end
dates of deals by tenor, business-day conventions, the holiday calendars of
financial centres and of iCalendar files, and day-count bases, over NumPy
arrays, pandas Series and single dates, by the same rules as the calculator
and kvdate.")
# The extension is built for one version of Debian's python3 (its file name says which) and
# reads NumPy arrays; pandas is what most callers hand it, Dask what spreads it over a cluster.
# libical (libical.so.3) is loaded when a calendar first reads an iCalendar file.
if(KV_PYTHON_VERSION)
    string(REPLACE "." ";" kv_python_numbers "${KV_PYTHON_VERSION}")
    list(GET kv_python_numbers 1 kv_python_minor)
    math(EXPR kv_python_next "${kv_python_minor} + 1")
    set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
        "python3 (>= ${KV_PYTHON_VERSION}), python3 (<< 3.${kv_python_next}), python3-numpy, libical3")
endif()
set(CPACK_DEBIAN_PYTHON_PACKAGE_RECOMMENDS "python3-pandas")
set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-dask, python3-distributed")
# As for Debian's own Python packages: the modules are compiled to bytecode when installed and
# the bytecode is removed with them, so that no __pycache__ folder is left behind.
set(kv_python_scripts ${PROJECT_BINARY_DIR}/packaging/python3-kelvarn)
file(WRITE ${kv_python_scripts}/postinst "#!/bin/sh
set -e
if [ \"$1\" = configure ] && command -v py3compile >/dev/null 2>&1; then
    py3compile -p python3-kelvarn
fi
")
file(WRITE ${kv_python_scripts}/prerm "#!/bin/sh
set -e
if command -v py3clean >/dev/null 2>&1; then
    py3clean -p python3-kelvarn
fi
")
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    "${kv_python_scripts}/postinst;${kv_python_scripts}/prerm")
# Maintainer scripts executable, the other control files read-only, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(NOT KV_SANITIZE AND NOT KV_FUZZ)
    include(cmake/KvDebianDocs.cmake)
endif()
include(CPack)
