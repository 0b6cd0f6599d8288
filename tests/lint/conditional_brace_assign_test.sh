#!/usr/bin/env bash
# tests/lint/conditional_brace_assign_test.sh RULE: the rule finds a braced list assigned through a
# conditional, in each shape it takes, and lets every nearby form that GCC compiles right pass.
set -euo pipefail
rule=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# found | passes, then one piece of code.
while IFS='|' read -r expected code; do
    printf 'void F() {\n    %s\n}\n' "$code" >"$work/case.cpp"
    if "$rule" "$work/case.cpp" >"$work/said"; then got=passes; else got=found; fi
    if [ "$got" != "$expected" ]; then
        echo "FAILED: expected '$expected', got '$got' for: $code"
        failed=1
    elif [ "$got" = found ] && ! grep -q "case.cpp:2:" "$work/said"; then
        echo "FAILED: the line is not named for: $code ($(cat "$work/said"))"
        failed=1
    fi
done <<'CASES'
found|(c ? a.left : a.right) = {.hand = f(), .speed = k};
found|(c ? a.left : a.right)={.hand = f()};
found|(Side(i) == kLeft ? arms.left : arms.right) = Arm{.hand = h};
found|(x < 0 ? pair.first : pair.second) = std::pair<int, int>{1, 2};
found|(flip(c, d) ? a[0] : a[1]) = {1, 2};
passes|auto& arm = c ? a.left : a.right; arm = {.hand = f(), .speed = k};
passes|(c ? a.left : a.right) = aim + Waver(t);
passes|arm = {.from = c ? one : two, .speed = k};
passes|if ((c ? a : b) == Arm{}) return;
passes|// (c ? a.left : a.right) = {.hand = h};
passes|Log("(c ? a.left : a.right) = {.hand = h}");
CASES

# One that spans lines, as clang-format breaks a long one.
printf 'void F() {\n    (facing ? body.left\n            : body.right) =\n        {.hand = Hand(), .speed = kSpeed};\n}\n' >"$work/long.cpp"
if "$rule" "$work/long.cpp" >/dev/null; then
    echo "FAILED: a form broken over three lines passed"
    failed=1
fi
[ "$failed" = 0 ] && echo "passed"
exit "$failed"
