#!/usr/bin/env python3
"""Checks a manual folder before it ships: every link of its pages and style
sheets leads to a page or a file inside the folder (and to an anchor that
exists there), every picture exists and has an alternative text, and nothing
is fetched from outside, so that the manual opens complete in any browser
without a network.

    check-manual.py MANUAL_FOLDER

Prints one line per problem and exits with 1 when there is any.
"""

import html.parser
import os
import re
import sys
import urllib.parse

# url(...) and @import in style sheets and style attributes.
STYLE_REFERENCE = re.compile(r"""(?:@import\s+(?:url\(\s*)?|url\(\s*)['"]?([^'")\s;]+)""")


class Page(html.parser.HTMLParser):
    """The anchors of one page and the references it makes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.anchors = set()
        self.references = []  # (line, kind, target)
        self.pictures_without_text = []  # (line, src)
        self._in_style = False

    def handle_starttag(self, tag, attrs):
        attributes = {name: value or "" for name, value in attrs}
        line = self.getpos()[0]
        if attributes.get("id"):
            self.anchors.add(attributes["id"])
        if tag == "a" and attributes.get("name"):
            self.anchors.add(attributes["name"])
        if "href" in attributes:
            self.references.append((line, "resource" if tag == "link" else "link", attributes["href"]))
        if "src" in attributes:
            self.references.append((line, "picture" if tag == "img" else "resource", attributes["src"]))
            if tag == "img" and not attributes.get("alt", "").strip():
                self.pictures_without_text.append((line, attributes["src"]))
        for target in STYLE_REFERENCE.findall(attributes.get("style", "")):
            self.references.append((line, "resource", target))
        self._in_style = tag == "style"

    def handle_endtag(self, tag):
        if tag == "style":
            self._in_style = False

    def handle_data(self, data):
        if self._in_style:
            for target in STYLE_REFERENCE.findall(data):
                self.references.append((self.getpos()[0], "resource", target))


def read_page(path):
    page = Page()
    with open(path, encoding="utf-8") as stream:
        page.feed(stream.read())
    page.close()
    return page


def files_of(folder, endings):
    for directory, _, names in os.walk(folder):
        for name in sorted(names):
            if name.endswith(endings):
                yield os.path.join(directory, name)


def check(folder):
    folder = os.path.realpath(folder)
    pages = {path: read_page(path) for path in files_of(folder, (".html", ".htm"))}
    problems = [] if pages else [f"{folder}: no pages"]

    references = []  # (file, line, kind, target)
    for path, page in sorted(pages.items()):
        for line, src in page.pictures_without_text:
            problems.append(f"{os.path.relpath(path, folder)}:{line}: picture {src} has no alternative text")
        references += [(path, line, kind, target) for line, kind, target in page.references]
    for path in files_of(folder, (".css",)):
        with open(path, encoding="utf-8") as stream:
            for line, text in enumerate(stream, 1):
                references += [(path, line, "resource", target) for target in STYLE_REFERENCE.findall(text)]

    for path, line, kind, target in references:
        problem = check_reference(folder, path, pages, target)
        if problem:
            problems.append(f"{os.path.relpath(path, folder)}:{line}: {kind} {target}: {problem}")
    return problems


def check_reference(folder, source, pages, target):
    parts = urllib.parse.urlsplit(target)
    if parts.scheme or parts.netloc:
        return "leads outside the manual (it must work without a network)"
    resolved = source
    if parts.path:
        resolved = os.path.realpath(
            os.path.join(os.path.dirname(source), urllib.parse.unquote(parts.path)))
        if os.path.commonpath([resolved, folder]) != folder:
            return "leads outside the manual folder"
        if not os.path.isfile(resolved):
            return "does not exist"
        if os.path.getsize(resolved) == 0:
            return "is empty"
    if parts.fragment:
        page = pages.get(resolved)
        if page is None:
            return "has an anchor, but is no page of the manual"
        if urllib.parse.unquote(parts.fragment) not in page.anchors:
            return f"no anchor '{parts.fragment}' there"
    return None


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if not os.path.isdir(arguments[0]):
        print(f"{arguments[0]}: no such folder", file=sys.stderr)
        return 2
    problems = check(arguments[0])
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
