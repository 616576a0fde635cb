"""The package as a whole: its public names are documented, and the type stub beside it
(kelvarn/__init__.pyi) declares each of them with the same parameters as the code."""

import ast
import inspect
import pathlib

import kelvarn


def stub_definitions():
    stub = pathlib.Path(kelvarn.__file__).with_name("__init__.pyi")
    tree = ast.parse(stub.read_text())
    functions, classes = {}, {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            functions.setdefault(node.name, []).append(node)
        elif isinstance(node, ast.ClassDef):
            classes[node.name] = {n.name: n for n in node.body if isinstance(n, ast.FunctionDef)}
    return functions, classes


def parameters_of(node):
    arguments = node.args
    positional = [a.arg for a in arguments.posonlyargs + arguments.args]
    return positional, [a.arg for a in arguments.kwonlyargs]


def runtime_parameters(function):
    signature = inspect.signature(function)
    positional = [p.name for p in signature.parameters.values()
                  if p.kind in (p.POSITIONAL_ONLY, p.POSITIONAL_OR_KEYWORD)]
    keyword = [p.name for p in signature.parameters.values() if p.kind == p.KEYWORD_ONLY]
    return positional, keyword


def test_every_public_name_is_documented_and_in_the_stub():
    functions, classes = stub_definitions()
    for name in kelvarn.__all__:
        value = getattr(kelvarn, name)
        assert inspect.getdoc(value), f"{name} has no docstring"
        assert name in functions or name in classes, f"{name} is not in the stub"
    assert set(functions) | set(classes) == set(kelvarn.__all__)


def test_the_stub_declares_the_parameters_the_code_takes():
    functions, classes = stub_definitions()
    for name, overloads in functions.items():
        expected = runtime_parameters(getattr(kelvarn, name))
        for overload in overloads:
            assert parameters_of(overload) == expected, name
    for name in ("__init__", "holidays"):
        expected = runtime_parameters(getattr(kelvarn.Calendar, name))
        assert parameters_of(classes["Calendar"][name]) == expected, name
    for name in ("name", "centres", "files"):
        assert isinstance(getattr(kelvarn.Calendar, name), property)
        assert name in classes["Calendar"]


def test_the_version_is_the_project_version():
    cmake = pathlib.Path(__file__).parents[2] / "CMakeLists.txt"
    assert f"VERSION {kelvarn.__version__} " in cmake.read_text()
