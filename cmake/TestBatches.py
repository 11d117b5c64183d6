#!/usr/bin/env python3
"""Groups a test program's files into batches that can share a translation unit.

Usage: TestBatches.py <batch size> <repository root> <file.cpp>...
Prints one line per batched file, "<batch number> <file>"; a file left out compiles alone.

Two files can share a translation unit only if neither declares a file-local name (a helper, a
constant, a fixture type, an alias at namespace scope) that the other declares too or that the
other's headers declare: in one translation unit the two would clash, or worse, overload each
other without a word. The names are found by reading the sources roughly (no preprocessor, no
types), which errs towards keeping files apart. A file that reaches outside its own scope with
a `using namespace` at file scope, or a macro it defines and leaves defined, goes last in its
batch, so the directive or the macro leaks into no other file; two such files never share one.
A member defined out of its class (`void Panel::Show()`) names nothing new at namespace scope,
and two files that bring in the same name with the same using-declaration do not clash on it. A
file that derives a type outside its anonymous namespace from one inside it (a TEST_F after the
namespace closes) compiles alone: included into a batch, GCC warns that the type "uses the
anonymous namespace" (-Wsubobject-linkage), as it would in a header.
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


def record(statement, names, usings, aliases):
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
    match = re.match(r'^using (typename )?([\w:]*::(\w+))$', statement)
    if match:
        names.add(match.group(3))
        aliases[match.group(3)] = match.group(2).lstrip(':')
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
        if not plain[:match.start()].rstrip().endswith('::'):
            names.add(match.group(1))
        return
    match = re.search(r'(\w+)\s*(\[[^\]]*\])?\s*(=|\{|$)', plain)
    if match and match.group(1) not in NOT_NAMES:
        names.add(match.group(1))


def scope_names(path):
    """The names a file declares at namespace scope, its file-scope using-directives (and the
    macros it leaves defined), the names its using-declarations bring in, with their targets, and
    whether it must compile alone."""
    with open(path, errors='replace') as f:
        source = f.read()
    names, usings, aliases = set(), set(), {}
    defined = re.findall(r'^\s*#\s*define\s+(\w+)', source, re.M)
    undefined = set(re.findall(r'^\s*#\s*undef\s+(\w+)', source, re.M))
    usings.update('#define ' + macro for macro in defined if macro not in undefined)
    source = strip(source)
    depth, scopes, statement = 0, [], ''
    hidden, alone = set(), False
    for token in re.finditer(r'\{|\}|;|[^{};]+', source):
        text = token.group(0)
        if text == '{':
            head = statement.strip()
            statement = ''
            match = re.match(r'^(inline\s+)?namespace(\s+[\w:]+)?\s*$', head)
            if depth == 0 and match:
                scopes.append('namespace' if match.group(2) else 'anonymous')
                continue
            if depth == 0 and 'anonymous' in scopes:
                before = set(names)
                record(head, names, usings, aliases)
                hidden |= names - before
            elif depth == 0:
                base = re.match(r'^(TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)', head) or \
                    re.match(r'^(class|struct)\s+\w+[^:]*:\s*(?:public\s+|protected\s+|private\s+)?([\w:]+)', head)
                if base and base.group(2).split('::')[-1] in hidden:
                    alone = True
                record(head, names, usings, aliases)
            depth += 1
            scopes.append('block')
        elif text == '}':
            if scopes and scopes.pop() == 'block':
                depth -= 1
            statement = ''
        elif text == ';':
            if depth == 0 and 'anonymous' in scopes:
                before = set(names)
                record(statement, names, usings, aliases)
                hidden |= names - before
            elif depth == 0:
                record(statement, names, usings, aliases)
            statement = ''
        else:
            statement += text
    return names, usings, aliases, alone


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
        return cache[path]

    local, visible, directives, aliases, visible_aliases, alone = {}, {}, {}, {}, {}, {}
    for path in files:
        local[path], directives[path], aliases[path], alone[path] = scope_names(path)
        visible[path] = set(local[path])
        visible_aliases[path] = dict(aliases[path])
        for header in headers_of(path):
            names, _, header_aliases, _ = names_of(header)
            visible[path] |= names
            visible_aliases[path].update(header_aliases)

    def meets(a, b):
        """Whether a name of a's own is one b sees, other than through the same using-declaration."""
        return any(aliases[a].get(name) is None or aliases[a][name] != visible_aliases[b].get(name)
                   for name in local[a] & visible[b])

    def clash(a, b):
        if alone[a] or alone[b] or (directives[a] and directives[b]):
            return True
        return meets(a, b) or meets(b, a)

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
