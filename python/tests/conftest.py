"""Shared by the module's pytest suites: the package under test comes from PYTHONPATH (CTest
sets it to <build>/python), and kvdate, the command-line calculator used as the reference for
whole deals, from KV_KVDATE (set by CTest to the build's kvdate) or PATH."""

import os
import shutil

import pytest


@pytest.fixture(scope="session")
def kvdate():
    path = os.environ.get("KV_KVDATE") or shutil.which("kvdate")
    if not path:
        pytest.fail("no kvdate: set KV_KVDATE to the build's kvdate/kvdate (CTest does)")
    return path
