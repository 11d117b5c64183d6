#!/usr/bin/env python3
"""Groups a test program's files into batches that can share a translation unit.

Usage: TestBatches.py <batch size> <repository root> <file.cpp>...
Prints one line per batched file, "<batch number> <file>"; a file left out compiles alone.

Two files can share a translation unit only if neither declares a file-local name (a helper, a
constant, a fixture type, an alias at namespace scope) that the other declares too or that the
other's headers declare: in one translation unit the two would clash, or worse, overload each
other without a word. The names are found by reading the sources roughly (no preprocessor, no
types), which errs towards keeping files apart. A file that reaches outside its own scope with
a `using namespace` at file scope goes last in its batch, so the directive leaks into no other
file; two such files never share one.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
NOT_NAMES = set('if for while switch return sizeof decltype static_assert alignof alignas noexcept '
                'operator requires explicit const constexpr'.split())


def strip(source):
    source = re.sub(r'//[^\n]*', '', source)
    source = re.sub(r'/\*.*?\*/', '', source, flags=re.S)
    source = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', source, flags=re.S)
    source = re.sub(r'"(\\.|[^"\\\n])*"', '""', source)
    source = re.sub(r"'(\\.|[^'\\\n])*'", "''", source)
    return re.sub(r'^\s*#[^\n]*(\\\n[^\n]*)*', '', source, flags=re.M)


def record(statement, names, usings):
    statement = ' '.join(statement.split())
    if not statement:
        return
    match = re.match(r'^using namespace ([\w:]+)$', statement)
    if match:
        usings.add(match.group(1))
        return
    match = re.match(r'^using (\w+)\s*=', statement)
    if match:
        names.add(match.group(1))
        return
    match = re.match(r'^using (typename )?[\w:]*::(\w+)$', statement)
    if match:
        names.add(match.group(2))
        return
    match = re.search(r'^(template\s*<.*>\s*)?(struct|class|union|enum( class| struct)?)\s+(\w+)', statement)
    if match:
        names.add(match.group(4))
        return
    # Template arguments out of the way, a call of an upper-case macro (TEST, MATCHER, ...)
    # names nothing of its own.
    plain = re.sub(r'<[^<>]*(<[^<>]*>[^<>]*)*>', '', statement)
    if re.match(r'^[A-Z_][A-Z0-9_]*\s*\(', plain):
        return
    match = re.search(r'(\w+)\s*\(', plain)
    equals = plain.find('=')
    if match and (equals < 0 or match.start() < equals) and match.group(1) not in NOT_NAMES:
        names.add(match.group(1))
        return
    match = re.search(r'(\w+)\s*(\[[^\]]*\])?\s*(=|\{|$)', plain)
    if match and match.group(1) not in NOT_NAMES:
        names.add(match.group(1))


def scope_names(path):
    """The names a file declares at namespace scope, and its file-scope using-directives."""
    with open(path, errors='replace') as f:
        source = strip(f.read())
    names, usings = set(), set()
    depth, scopes, statement = 0, [], ''
    for token in re.finditer(r'\{|\}|;|[^{};]+', source):
        text = token.group(0)
        if text == '{':
            head = statement.strip()
            statement = ''
            if depth == 0 and re.match(r'^(inline\s+)?namespace(\s+[\w:]+)?\s*$', head):
                scopes.append('namespace')
                continue
            if depth == 0:
                record(head, names, usings)
            depth += 1
            scopes.append('block')
        elif text == '}':
            if scopes and scopes.pop() == 'block':
                depth -= 1
            statement = ''
        elif text == ';':
            if depth == 0:
                record(statement, names, usings)
            statement = ''
        else:
            statement += text
    return names, usings


def main():
    size, root, files = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    cache = {}

    def headers_of(path):
        seen, pending = set(), [path]
        while pending:
            with open(pending.pop(), errors='replace') as f:
                found = INCLUDE.findall(f.read())
            for include in found:
                header = os.path.join(root, include)
                if header not in seen and os.path.isfile(header):
                    seen.add(header)
                    pending.append(header)
        return seen

    def names_of(path):
        if path not in cache:
            cache[path] = scope_names(path)
        return cache[path][0]

    local, visible, directives = {}, {}, {}
    for path in files:
        local[path], directives[path] = scope_names(path)
        visible[path] = set(local[path])
        for header in headers_of(path):
            visible[path] |= names_of(header)

    def clash(a, b):
        if directives[a] and directives[b]:
            return True
        return bool(local[a] & visible[b]) or bool(local[b] & visible[a])

    batches = []
    for path in sorted(files):
        for batch in batches:
            if len(batch) < size and not any(clash(path, other) for other in batch):
                batch.append(path)
                break
        else:
            batches.append([path])
    number = 0
    for batch in batches:
        if len(batch) < 2:
            continue
        # The file with using-directives goes last.
        batch.sort(key=lambda path: bool(directives[path]))
        for path in batch:
            print(number, path)
        number += 1


if __name__ == '__main__':
    main()
