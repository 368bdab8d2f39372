"""Fails when two files define a class or struct of the same qualified name outside an anonymous namespace.

Two such definitions break the one-definition rule: the program holds two layouts under one name, the linker
keeps one copy of their inline members and virtual tables, and which one wins depends on the link.

Usage: check_one_definition.py FOLDER...
"""
import pathlib
import re
import sys

TOKEN = re.compile(r"""
    //[^\n]*                      # line comment
  | /\*.*?\*/                     # block comment
  | "(?:\\.|[^"\\\n])*"           # string
  | '(?:\\.|[^'\\\n])*'           # character
  | R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"  # raw string
  | ^[ \t]*\#[^\n]*(?:\\\n[^\n]*)*  # preprocessor line
  | [A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*
  | [{};:<>(),=]
""", re.VERBOSE | re.DOTALL | re.MULTILINE)


def definitions(text):
    """Yields (qualified name, line) for each class defined at namespace scope, but in an anonymous one."""
    scopes = []  # a namespace's name, "" for an anonymous one, None for any other brace
    pending_namespace = None
    tokens = [(m.group(0), m.start()) for m in TOKEN.finditer(text)]
    i = 0
    while i < len(tokens):
        word, at = tokens[i]
        if word[0] in "/\"'#" or word.startswith('R"'):
            i += 1
            continue
        if word == "namespace":
            name = tokens[i + 1][0] if i + 1 < len(tokens) else ""
            pending_namespace = "" if name == "{" else name
            if name != "{":
                i += 1
        elif word == "{":
            scopes.append(pending_namespace)
            pending_namespace = None
        elif word == "}":
            if scopes:
                scopes.pop()
        elif word == ";":
            pending_namespace = None
        elif word in ("class", "struct") and all(s for s in scopes) and i + 2 < len(tokens):
            name, after = tokens[i + 1][0], tokens[i + 2][0]
            if after == "final" and i + 3 < len(tokens):
                after = tokens[i + 3][0]
            # Only a definition counts: a declaration ends in ";", a specialisation goes on with "<", and an
            # elaborated type ("struct stat s") with a further name.
            if re.fullmatch(r"[A-Za-z_]\w*", name) and after in ("{", ":"):
                yield "::".join(scopes + [name]), text.count("\n", 0, at) + 1
        i += 1


def main(folders):
    seen = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for name, line in definitions(path.read_text(encoding="utf-8", errors="replace")):
                seen.setdefault(name, []).append(f"{path}:{line}")
    twice = {name: places for name, places in seen.items() if len(set(p.split(":")[0] for p in places)) > 1}
    for name, places in sorted(twice.items()):
        print(f"{name} is defined in more than one file: {', '.join(places)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
