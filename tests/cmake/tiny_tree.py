"""Tiny source trees for the tests of the build's own checks."""

import os


def write(root, path, text):
    """Writes text to path below root, making its folders."""
    path = os.path.join(root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)
