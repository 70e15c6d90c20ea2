#!/usr/bin/env python3
"""Packs a folder into a zip whose file names unpack correctly on Windows.

    zip-folder.py ARCHIVE.zip FOLDER

The archive holds FOLDER itself with everything below it, in name order.
Names that are not plain ASCII (the settings editor's pictures are called
説明１.bmp ...) are stored in UTF-8 with the archive's UTF-8 flag set:
without that flag Windows reads a name in its OEM code page and unpacks a
garbled file name, which the programs then cannot find. Info-ZIP's zip 3.0
stores UTF-8 names without the flag, so this is done here.
"""

import os
import sys
import zipfile


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    archive, folder = arguments
    folder = os.path.normpath(folder)
    parent = os.path.dirname(folder)
    with zipfile.ZipFile(archive + ".part", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for directory, subfolders, names in os.walk(folder):
            subfolders.sort()
            out.write(directory, os.path.relpath(directory, parent))
            for name in sorted(names):
                path = os.path.join(directory, name)
                out.write(path, os.path.relpath(path, parent))
    os.replace(archive + ".part", archive)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
