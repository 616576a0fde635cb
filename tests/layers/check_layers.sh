#!/usr/bin/env bash
# Fails when a layer includes a layer above it or Qt where it must not (see CONTRIBUTING.md):
# the date library, the run-time library and the Windows-API share are standard C++ only, the
# widget layer knows nothing of the forms or the date library, only the widget layer includes
# Qt, and the command-line calculator shares nothing with the windows but the date library.
# Usage: check_layers.sh SOURCE-DIR
set -euo pipefail
cd "$1"

status=0
# forbid FOLDER PATTERN WHY: no file under FOLDER may have an #include line matching PATTERN.
forbid() {
    local folder=$1 pattern=$2 why=$3 hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)" \
        --include='*.h' --include='*.cpp' "$folder" || true)
    if [[ -n $hits ]]; then
        echo "$folder/ $why:" >&2
        echo "$hits" >&2
        status=1
    fi
}

forbid kelvarn 'Q|qt|gui/|forms/|app/|rtl/|winapi/' "is the date library: standard C++ only"
forbid rtl 'Q|qt|gui/|forms/|app/|kelvarn/|winapi/' "is the run-time library: standard C++ only"
forbid winapi 'Q|qt|gui/|forms/|app/|kelvarn/|rtl/' "is the Windows-API share: standard C++ only"
forbid gui 'forms/|app/|kelvarn/|winapi/' "is the widget layer: it knows no window and no date library"
forbid forms 'Q|qt|app/|kvdate/' "is the program's windows: Qt only through the widget layer"
forbid kvdate 'Q|qt|gui/|forms/|app/|winapi/' "is the command-line calculator: no windows, no Qt"
forbid python 'Q|qt|gui/|forms/|app/|kvdate/|rtl/|winapi/' "is the Python module: the date library only"
# The core date library stays standard C++: the file readers beside it bring libical.
hits=$(grep -rnE '^#include [<"](libical|kelvarn/import/)' --include='*.h' --include='*.cpp' \
    --exclude-dir=import kelvarn || true)
if [[ -n $hits ]]; then
    echo "kelvarn/ outside kelvarn/import/ includes the file readers or libical:" >&2
    echo "$hits" >&2
    status=1
fi
# The widget layer's public headers forward-declare Qt classes; gui/detail/ is its own.
hits=$(grep -lE '^#include <Q' gui/*.h || true)
if [[ -n $hits ]]; then
    echo "gui/ public headers include Qt (forward-declare instead):" >&2
    echo "$hits" >&2
    status=1
fi
hits=$(grep -rlE '^#include "gui/detail/' --include='*.h' --include='*.cpp' \
    forms app tests bench 2>/dev/null || true)
if [[ -n $hits ]]; then
    echo "gui/detail/ is private to the widget layer, yet included by:" >&2
    echo "$hits" >&2
    status=1
fi
exit $status
