#!/usr/bin/python3
"""Presses a push button of a running program through the accessibility bus (AT-SPI),
the way a screen reader would: no pointer, so it works on any display server.

Usage: press_button.py <application name> <button text> [timeout in s]
Ends with status 0 once the button's press action ran, 1 if it was not found in time."""

import sys
import time

import pyatspi


def find_button(application_name, text):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None or application.name != application_name:
            continue
        button = pyatspi.findDescendant(
            application, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == text)
        if button is not None:
            return button
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click"):
            return action.doAction(i)
    return False


def main():
    application_name, text = sys.argv[1], sys.argv[2]
    timeout = float(sys.argv[3]) if len(sys.argv) > 3 else 20.0
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            button = find_button(application_name, text)
            if button is not None and press(button):
                return 0
        except Exception as error:  # the program may still be setting up its tree
            print(f"not yet: {error}", file=sys.stderr)
        time.sleep(0.2)
    print(f'no button "{text}" in "{application_name}" within {timeout} s', file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
