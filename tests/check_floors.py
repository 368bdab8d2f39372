"""Fails when a folder of src/ includes one that the link graph does not put below it.

Usage: check_floors.py FLOORS SRC, where each line of FLOORS is "folder;name of a folder below;...".
"""
import pathlib
import re
import sys

source = pathlib.Path(sys.argv[2])
visible = {}  # Last word of a folder -> every folder that it may include.
faults = []
for line in pathlib.Path(sys.argv[1]).read_text().splitlines():
    folder, *below = filter(None, line.split(";"))
    allowed = {folder}.union(*(visible[name] for name in below))
    visible[folder.split("/")[-1]] = allowed
    for file in [*(source / folder).rglob("*.h"), *(source / folder).rglob("*.cpp")]:
        for header in re.findall(r'^#include "(.+)"', file.read_text(), re.MULTILINE):
            if not any(header.startswith(floor + "/") for floor in allowed):
                faults.append(f"{file.relative_to(source)} may not include {header}")
sys.exit("\n".join(faults) or None)
