#!/usr/bin/env python3
"""Checks that the released programs carry no debug information and that the
symbols zip holds it for each of them.

    check_shipped_binaries.py OBJDUMP OBJCOPY RELEASE_FOLDER SYMBOLS_ZIP

RELEASE_FOLDER is the unpacked portable zip's "Quillpad" folder. For each
shipped program: no .debug* section and no symbol table (objdump -h, -t);
a .gnu_debuglink that names <program>.debug with the CRC of that file in
the symbols zip, which holds its DWARF (.debug_info).
"""

import os
import re
import subprocess
import sys
import tempfile
import zipfile
import zlib

PROGRAMS = ("Qpad.exe", "Qpad_Set.exe", "Qpad_Hook.dll")


def section_names(objdump, path):
    headers = subprocess.run([objdump, "-h", path], check=True, capture_output=True, text=True).stdout
    return re.findall(r"^\s*\d+\s+(\S+)\s", headers, re.MULTILINE)


def symbol_count(objdump, path):
    table = subprocess.run([objdump, "-t", path], check=True, capture_output=True, text=True).stdout
    return len(re.findall(r"^\[\s*\d+\]", table, re.MULTILINE))


def debug_link(objcopy, path, scratch):
    """The file name and CRC that the binary's .gnu_debuglink names, or None."""
    out = os.path.join(scratch, os.path.basename(path) + ".link")
    result = subprocess.run([objcopy, "--dump-section", ".gnu_debuglink=" + out, path, os.path.join(scratch, "copy")],
                            capture_output=True)
    if result.returncode != 0 or not os.path.exists(out):
        return None
    data = open(out, "rb").read()
    name = data.split(b"\0", 1)[0].decode()
    crc = int.from_bytes(data[-4:], "little")
    return name, crc


def main(arguments):
    if len(arguments) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    objdump, objcopy, folder, symbols_zip = arguments
    problems = []
    with tempfile.TemporaryDirectory() as scratch, zipfile.ZipFile(symbols_zip) as symbols:
        for program in PROGRAMS:
            path = os.path.join(folder, program)
            debug_sections = [s for s in section_names(objdump, path) if s.startswith((".debug", ".zdebug"))]
            if debug_sections:
                problems.append(f"{program} carries debug sections: {' '.join(debug_sections)}")
            if symbol_count(objdump, path):
                problems.append(f"{program} carries a symbol table")

            member = f"Quillpad/{program}.debug"
            if member not in symbols.namelist():
                problems.append(f"{member} is not in {os.path.basename(symbols_zip)}")
                continue
            symbols.extract(member, scratch)
            debug_file = os.path.join(scratch, member)
            if ".debug_info" not in section_names(objdump, debug_file):
                problems.append(f"{member} holds no .debug_info")
            link = debug_link(objcopy, path, scratch)
            crc = zlib.crc32(open(debug_file, "rb").read()) & 0xFFFFFFFF
            if link is None:
                problems.append(f"{program} has no .gnu_debuglink")
            elif link != (program + ".debug", crc):
                problems.append(f"{program} links to {link[0]} with CRC {link[1]:08x}; "
                                f"the zip holds {program}.debug with CRC {crc:08x}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
