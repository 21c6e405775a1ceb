"""A small tree of files in a new temporary folder, for the scripts' self-tests."""
import os
import tempfile


def make_tree(files, prefix):
    root = tempfile.mkdtemp(prefix=prefix)
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return root
