"""Fails when a folder of src/ includes one that the link graph does not put below it, or when a library's
header is included outside the folder that wraps it.

Usage: check_floors.py FLOORS SRC, where each line of FLOORS is "folder;name of a folder below;...".
"""
import pathlib
import re
import sys

# The start of a library's header names -> the folders that may include them. glm and fmt may be seen
# everywhere, and the text libraries (RE2, pugixml) serve whichever floor reads players' text.
WRAPPED = {
    "SDL": ("engine/device", "engine/audio"),
    "openssl/": ("engine/base",),
    "zlib.h": ("engine/base",),
    "zip.h": ("engine/base",),
    "utf8cpp/": ("engine/base",),
    "nlohmann/": ("engine/base",),
    "tiny_gltf": ("engine/assets",),
    "stb/": ("engine/assets",),
    "EGL/": ("engine/graphics",),
    "GLES3/": ("engine/graphics",),
    "imgui": ("engine/imgui",),
    "ft2build.h": ("engine/widgets",),
    "freetype/": ("engine/widgets",),
    "btBullet": ("engine/physics",),
    "BulletCollision/": ("engine/physics",),
    "BulletDynamics/": ("engine/physics",),
    "LinearMath/": ("engine/physics",),
    "recastnavigation/": ("engine/navigation",),
    "curl/": ("engine/net",),
    "boost/": ("engine/net",),
    "lua": ("script",),
    "lauxlib.h": ("script",),
    "google/protobuf/": ("script",),
}


def sources(folder):
    return [*folder.rglob("*.h"), *folder.rglob("*.cpp")]


source = pathlib.Path(sys.argv[2])
visible = {}  # Last word of a folder -> every folder that it may include.
faults = []
for line in pathlib.Path(sys.argv[1]).read_text().splitlines():
    folder, *below = filter(None, line.split(";"))
    allowed = {folder}.union(*(visible[name] for name in below))
    visible[folder.split("/")[-1]] = allowed
    for file in sources(source / folder):
        for header in re.findall(r'^#include "(.+)"', file.read_text(), re.MULTILINE):
            if not any(header.startswith(floor + "/") for floor in allowed):
                faults.append(f"{file.relative_to(source)} may not include {header}")

for file in sources(source):
    place = file.relative_to(source).as_posix()
    for header in re.findall(r"^#include <(.+)>", file.read_text(), re.MULTILINE):
        owners = next((owners for start, owners in WRAPPED.items() if header.startswith(start)), None)
        if owners and not any(place.startswith(owner + "/") for owner in owners):
            faults.append(f"{place} may not include <{header}>, which only {' or '.join(owners)} wraps")
sys.exit("\n".join(faults) or None)
