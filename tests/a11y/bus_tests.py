"""The real program as a screen reader and a keyboard user meet it: read and driven
through the accessibility bus (AT-SPI), keys typed with xdotool. Each test starts the
program afresh. Usage: bus_tests.py <program> [unittest arguments]"""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = None
TIMEOUT = 20.0  # s; a fresh machine under load is slow to start the program
POLL = 0.02  # s

FULL_CURRENT = 7.0  # µA at counter voltage zero
THRESHOLD = 0.0002  # V: at or below this excess of energy over the counter field, no current
# Highest electron energy in eV for the cathode Wolfram-Cäsium.
ENERGY = {"gelb": 0.7464, "grün": 0.8705}
CAESIUM_GREEN = 0.3305  # eV, cathode Cäsium behind the grün filter

FILTERS = ["gelb, 5,19·10^14 Hz", "grün, 5,49·10^14 Hz", "türkis, 6,08·10^14 Hz",
           "blau, 6,88·10^14 Hz", "violett, 7,41·10^14 Hz"]
CATHODES = ["Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"]
BRIGHTNESS = ["hell", "dunkler"]

LAMP_OFF = "Die Lampe ist aus."
TONE_DESCRIPTION = ("Der Photostrom als Ton: je größer der Strom, desto höher der Ton; ohne Strom Stille. "
                    "Taste Alt+T.")
REACH_ANODE = "Elektronen erreichen die Anode."
ALL_TURN_BACK = "Alle Elektronen kehren vor der Anode um."
NO_EMISSION = "Die Frequenz liegt unter der Grenzfrequenz: Die Kathode gibt keine Elektronen ab."


def current(energy, volts, bright=True):
    """The meter's reading; "dunkler" sends a quarter of the electrons, so a quarter of it."""
    excess = energy - volts
    full = FULL_CURRENT if bright else FULL_CURRENT / 4
    return 0.0 if excess <= THRESHOLD else full * excess / energy


def german(value, unit):
    return f"{value:.2f} {unit}".replace(".", ",")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(what, probe, timeout=TIMEOUT):
    """Polls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        pump()
        try:
            last = probe()
        except Exception as error:  # an element that went away while being read
            last = error
        else:
            if last:
                return last
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}; last seen: {last!r}")
        time.sleep(POLL)


def states(element):
    return {pyatspi.stateToString(s) for s in element.getState().getStates()}


def actions(element):
    try:
        action = element.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(element, name):
    action = element.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        raise AssertionError(f"{element.name!r} offers {names}, not {name!r}")
    action.doAction(names.index(name))


def text_of(element):
    return element.queryText().getText(0, -1)


def value_of(element):
    return element.queryValue().currentValue


class Program:
    """One run of the program, found on the bus by its process id."""

    def __init__(self, *arguments):
        # German number format in the readouts.
        self.process = subprocess.Popen([PROGRAM, *arguments], env={**os.environ, "LC_ALL": "de_DE.UTF-8"})
        self.app = wait_until("the program on the accessibility bus", self._find_app)
        self.window = wait_until("its window", self._find_window)
        wait_until("the intro page", lambda: self.find("push button", "Simulation"))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def alive(self):
        return self.process.poll() is None

    def walk(self):
        """Every offered element as (element, name of its parent), as the bus tells it now."""
        found = []

        def visit(element, parent):
            for child in element:
                if child is None:
                    continue
                found.append((child, parent.name))
                visit(child, child)

        visit(self.app, self.app)
        return found

    def find(self, role, name):
        for element, _ in self.walk():
            if element.getRoleName() == role and element.name == name:
                return element
        return None

    def get(self, role, name):
        return wait_until(f"{role} {name!r}", lambda: self.find(role, name))

    def gone(self, role, name):
        wait_until(f"{role} {name!r} to leave the tree", lambda: self.find(role, name) is None)

    def checked(self, names):
        return [name for name in names if "checked" in states(self.get("radio button", name))]

    def focused_element(self):
        for element, _ in self.walk():
            if "focused" in states(element) and element.getRoleName() != "frame":
                return element
        return None

    def focused(self):
        element = self.focused_element()
        return element.name if element is not None else None

    def keys(self, *keys):
        subprocess.run(["xdotool", "windowactivate", "--sync", self.window], check=True,
                       capture_output=True)
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def tab_to(self, name, limit=20):
        """Tab until the named element has the focus, as a user listening to the reader."""
        for _ in range(limit):
            if self.focused() == name:
                return
            self.keys("Tab")
            wait_until("the focus to move", lambda: self.focused() is not None)
        raise AssertionError(f"Tab never reached {name!r}")

    # Steps through the bus that later steps rely on.
    def start_apparatus(self):
        act(self.get("push button", "Simulation"), "Press")
        self.gone("push button", "Simulation")

    def switch_lamp_on(self):
        act(self.get("push button", "Einschalten"), "Press")
        self.get("push button", "Ausschalten")

    def meter(self):
        return value_of(self.get("progress bar", "Strommesser"))

    def scene(self):
        return self.get("image", "Elektronen in der Photozelle").description


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.program = Program()
        self.addCleanup(lambda: self.program.end())


class TreeTest(ProgramTest):
    # role, name, group it is announced in, what else it tells
    ROWS = [
        ("frame", "Quantolux Gegenfeld-Methode", "quantolux", {}),
        ("push button", "INFO", "Ablauf der Simulation", {"actions": ["Press", "SetFocus"]}),
        ("push button", "Ende", "Ablauf der Simulation", {}),
        ("push button", "Messreihe", "Ablauf der Simulation", {}),
        # "Ton" is a switch, off until switched on; its description names its key.
        ("push button", "Ton", "Ablauf der Simulation", {"checked": False, "description": TONE_DESCRIPTION}),
        ("push button", "Pause", "Ablauf der Simulation", {}),
        ("scroll bar", "Simulationsgeschwindigkeit", "Ablauf der Simulation", {"value": 50}),
        ("label", "Filter", "Filter", {}),
        ("label", "5,19·10^14 Hz", "Filter", {}),
        ("label", "7,41·10^14 Hz", "Filter", {}),
        *[("radio button", name, "Filter", {"checked": name == FILTERS[0]}) for name in FILTERS],
        ("push button", "Einschalten", "Hg-Lampe", {}),
        *[("radio button", name, "Hg-Lampe", {"checked": name == "hell"}) for name in BRIGHTNESS],
        *[("radio button", name, "Photozelle", {"checked": name == CATHODES[0]}) for name in CATHODES],
        ("radio button", "grün, 5,49·10^14 Hz", "Filter", {"actions": ["Press"]}),
        ("slider", "Bremsspannung", "Quantolux Gegenfeld-Methode",
         {"value": 0.10, "min": 0.01, "max": 2.00, "step": 0.01, "description": "0,10 V"}),
        ("spin button", "Bremsspannung in Schritten", "Quantolux Gegenfeld-Methode",
         {"value": 0.10, "min": 0.01, "max": 2.00, "step": 0.01, "description": "0,10 V"}),
        ("push button", "Bremsspannung verringern", "Bremsspannung in Schritten", {}),
        ("push button", "Bremsspannung erhöhen", "Bremsspannung in Schritten", {}),
        ("text", "Bremsspannung", "Quantolux Gegenfeld-Methode", {"text": "0,0 V", "states": {"read only"}}),
        ("text", "Photostrom", "Quantolux Gegenfeld-Methode", {"text": ""}),
        ("progress bar", "Strommesser", "Quantolux Gegenfeld-Methode", {"value": 0.0, "min": 0.0, "max": 7.0}),
        ("image", "Elektronen in der Photozelle", "Quantolux Gegenfeld-Methode", {"description": LAMP_OFF}),
    ]
    CONTROLS = {"push button", "radio button", "slider", "scroll bar", "text", "progress bar", "panel"}

    def test_walk_finds_every_element_named_with_value_and_state(self):
        self.program.start_apparatus()
        tree = {(e.getRoleName(), e.name, parent): e for e, parent in self.program.walk()}
        for role, name, group, expected in self.ROWS:
            with self.subTest(role=role, name=name):
                element = tree.get((role, name, group))
                self.assertIsNotNone(element, f"not in {group!r}")
                self.assertIn("showing", states(element))
                if "checked" in expected:
                    self.assertEqual("checked" in states(element), expected["checked"])
                if "actions" in expected:
                    self.assertEqual(actions(element), expected["actions"])
                if "states" in expected:
                    self.assertLessEqual(expected["states"], states(element))
                if "text" in expected:
                    self.assertEqual(text_of(element), expected["text"])
                if "description" in expected:
                    self.assertEqual(element.description, expected["description"])
                for key, read in [("value", lambda v: v.currentValue), ("min", lambda v: v.minimumValue),
                                  ("max", lambda v: v.maximumValue), ("step", lambda v: v.minimumIncrement)]:
                    if key in expected:
                        self.assertAlmostEqual(read(element.queryValue()), expected[key], places=6)
        with self.subTest("every control named, without stray blanks"):
            for (role, name, _), _element in tree.items():
                if role in self.CONTROLS:
                    self.assertTrue(name, f"a {role} without a name")
                self.assertEqual(name, " ".join(name.split()), f"{role} {name!r}")
        with self.subTest("hidden and covered elements left out"):
            names = {name for _, name, _ in tree}
            for absent in ["Simulation", "Einführung", "Der Quantolux", "Ausschalten", "Weiter", "14", "µ"]:
                self.assertNotIn(absent, names)

    def test_ton_is_heard_switching_on_and_off(self):
        self.program.start_apparatus()
        ton = self.program.get("push button", "Ton")
        act(ton, "Press")
        wait_until("Ton on", lambda: "checked" in states(ton))
        act(ton, "Press")  # off again: the user's settings keep it off
        wait_until("Ton off", lambda: "checked" not in states(ton))


class SliderTest(ProgramTest):
    def test_value_through_the_bus_moves_readouts_and_meter(self):
        program = self.program
        program.start_apparatus()
        program.switch_lamp_on()
        slider = program.get("slider", "Bremsspannung")
        voltage = program.get("text", "Bremsspannung")
        photocurrent = program.get("text", "Photostrom")
        meter = program.get("progress bar", "Strommesser")
        heard = []
        listener = lambda event: heard.append((event.type, event.source.name))
        events = ["object:property-change:accessible-value", "object:property-change:accessible-description",
                  "object:text-changed"]
        pyatspi.Registry.registerEventListener(listener, *events)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, *events)
        scene_before = program.scene()
        # volts set, volts read back, what the scene shows
        for volts, reads, scene in [(0.50, "0,50 V", REACH_ANODE), (2.00, "2,00 V", ALL_TURN_BACK),
                                    (0.01, "0,00 V", REACH_ANODE), (0.74, "0,74 V", REACH_ANODE),
                                    (0.75, "0,75 V", ALL_TURN_BACK)]:
            with self.subTest(volts=volts):
                heard.clear()
                slider.queryValue().currentValue = volts
                expected = current(ENERGY["gelb"], volts)
                wait_until(f"the voltage readout to read {reads}", lambda: text_of(voltage) == reads)
                wait_until("the current readout", lambda: text_of(photocurrent) == german(expected, "µA"))
                self.assertAlmostEqual(value_of(slider), volts, places=6)
                self.assertAlmostEqual(value_of(meter), expected, places=6)
                self.assertEqual(program.scene(), scene)
                expected_events = [("object:property-change:accessible-value", "Strommesser"),
                                   ("object:property-change:accessible-value", "Bremsspannung"),
                                   ("object:text-changed:insert", "Bremsspannung"),
                                   ("object:text-changed:insert", "Photostrom")]
                described = ("object:property-change:accessible-description", "Elektronen in der Photozelle")
                if scene != scene_before:
                    expected_events.append(described)
                for event in expected_events:
                    wait_until(f"the event {event}", lambda: event in heard)
                if scene == scene_before:
                    self.assertNotIn(described, heard, "a description that did not change")
                scene_before = scene


class SpeechTest(ProgramTest):
    """What a screen reader following the focus hears while the voltage is stepped with
    keys and the apparatus is changed: the events it listens to and what they carry."""

    EVENTS = ["object:state-changed:focused", "object:property-change:accessible-value",
              "object:property-change:accessible-description", "object:text-changed"]

    def listen(self):
        heard = []

        def listener(event):
            try:
                role, name = event.source.getRoleName(), event.source.name
                # The bus carries the element, not the new words or number: read them as it arrives.
                if "value" in event.type:
                    carried = round(event.source.queryValue().currentValue, 6)
                elif "description" in event.type:
                    carried = event.source.description
                else:
                    carried = None
            except Exception:  # an element that went away
                return
            if event.type == "object:state-changed:focused" and not event.detail1:
                return  # focus lost: the element that gains it is heard
            heard.append((event.type, role, name, carried))

        pyatspi.Registry.registerEventListener(listener, *self.EVENTS)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, listener, *self.EVENTS)
        return heard

    @staticmethod
    def reading(volts, energy, bright=True):
        return f"{german(volts, 'V')}, Photostrom {german(current(energy, volts, bright), 'µA')}"

    def test_every_step_and_change_is_heard_once_with_voltage_and_current(self):
        program = self.program
        program.start_apparatus()
        program.switch_lamp_on()
        heard = self.listen()
        for _ in range(20):
            element = program.focused_element()
            if element is not None and element.getRoleName() == "slider":
                break
            program.keys("Tab")
            time.sleep(0.1)
        slider = program.get("slider", "Bremsspannung")
        self.assertIn("focused", states(slider))
        self.assertEqual(slider.description, self.reading(0.10, ENERGY["gelb"]))

        arrows = ("spin button", "Bremsspannung in Schritten")
        # key pressed, element that has the focus after it, volts, cathode's energy, bright
        steps = [
            # On the slider a page key moves it by one position, and the focus goes to the arrows.
            ("Prior", arrows, 0.11, ENERGY["gelb"], True),
            ("Right", arrows, 0.12, ENERGY["gelb"], True),
            ("Left", arrows, 0.11, ENERGY["gelb"], True),
            (("tab", FILTERS[0], "Right"), ("radio button", FILTERS[1]), 0.11, ENERGY["grün"], True),
            (("tab", CATHODES[0], "Right"), ("radio button", CATHODES[1]), 0.11, CAESIUM_GREEN, True),
            (("tab", "hell", "Right"), ("radio button", "dunkler"), 0.11, CAESIUM_GREEN, False),
        ]
        for keys, (role, name), volts, energy, bright in steps:
            with self.subTest(keys=keys, focus=name):
                if isinstance(keys, tuple):
                    program.tab_to(keys[1])
                    keys = keys[2]
                heard.clear()
                program.keys(keys)
                said = self.reading(volts, energy, bright)
                described = ("object:property-change:accessible-description", role, name, said)
                wait_until(f"{name!r} described as {said!r}", lambda: described in heard)
                wait_until(f"{name!r} focused", lambda: program.focused() == name)
                if role == "spin button":
                    valued = ("object:property-change:accessible-value", role, name, volts)
                    wait_until(f"the value {volts}", lambda: valued in heard)
                    self.assertAlmostEqual(value_of(program.get(role, name)), volts, places=6)
                    self.assertEqual(program.get("slider", "Bremsspannung").description, said)
                # Heard once: a screen reader would say it again for each repeat.
                self.assertEqual(heard.count(described), 1, heard)

        with self.subTest("nothing while the electrons fly"):
            time.sleep(0.5)
            pump()
            heard.clear()
            deadline = time.monotonic() + 2.0
            while time.monotonic() < deadline:
                pump()
                time.sleep(POLL)
            self.assertEqual(heard, [])


class SeriesSpeechTest(ProgramTest):
    """The series window's powers and indices spoken as written ("10^14", "U_G"), not run
    together with the number before them ("1014") as their plain text would be."""

    def test_results_and_headers_speak_powers(self):
        program = self.program
        program.start_apparatus()
        program.switch_lamp_on()
        act(program.get("push button", "Messreihe"), "Press")
        act(program.get("push button", "Messwert übernehmen"), "Press")
        table = program.get("table", "Tabelle der Messwerte").queryTable()
        wait_until("the recorded row", lambda: table.nRows == 1)
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        self.assertIn("f in 10^14 Hz", headers)
        results = program.get("text", "Ergebnisse der Auswertung")
        said = wait_until("the results", lambda: text_of(results))
        # The results keep numbers and units together with no-break spaces, which a
        # screen reader speaks as blanks.
        said = said.replace("\u00a0", " ").replace("\u202f", " ")
        for part in ["Bremsspannung U_G in V", "f in 10^14 Hz"]:
            self.assertIn(part, said)
        for text in [*headers, said]:
            self.assertNotIn("1014", text)
            self.assertNotIn("¹⁴", text)


class OwnDataTest(ProgramTest):
    """The own lab data as a screen reader meets it: the tab chosen through the bus, its
    buttons named as their actions, the example's rows in a named table whose cells speak
    powers as written, and the group's result in the results."""

    def test_own_rows_are_named_and_spoken(self):
        program = self.program
        program.start_apparatus()
        act(program.get("push button", "Messreihe"), "Press")
        tabs = wait_until("the tabs", lambda: next((e for e, parent in program.walk()
                                                    if e.getRoleName() == "page tab list"
                                                    and parent == "Diagramme und Ergebnisse"), None))
        index = next(i for i in range(tabs.childCount) if tabs[i].name == "Eigene Messwerte")
        act(tabs[index], "Press")
        # Qt names the tab list after the tab shown.
        wait_until("the tab chosen", lambda: tabs.name == "Eigene Messwerte")
        for name in ["Zeile hinzufügen", "Einfügen", "Eigene Zeilen löschen", "Eigene Messwerte speichern"]:
            program.get("push button", name)
        act(program.get("push button", "Beispiel Millikan 1916"), "Press")
        table = program.get("table", "Tabelle der eigenen Messwerte").queryTable()
        wait_until("the example's rows", lambda: table.nRows == 6)
        headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        self.assertEqual(headers[:4], ["Gruppe", "Licht", "U_G in V", "I in µA"])
        self.assertEqual(table.getAccessibleAt(0, 1).name, "5,4874·10^14 Hz")
        results = program.get("text", "Ergebnisse der Auswertung")
        said = wait_until("the group's result", lambda: "Millikan" in text_of(results) and text_of(results))
        said = said.replace("\u00a0", " ")  # no-break spaces, spoken as blanks
        self.assertIn("Eigene Messwerte je Gruppe", said)
        self.assertIn("6,55 ± 0,08", said)
        self.assertIn("Millikan 1916, Natrium", said)
        self.assertNotIn("¹⁴", table.getAccessibleAt(0, 1).name)


class TaskTest(unittest.TestCase):
    # A code for two samples: the lower two buttons stand for nothing.
    CODE = "AS75-A5S1-E61"

    def test_a_tasks_samples_are_heard_on_the_cathode_buttons(self):
        program = Program("--aufgabe", self.CODE)
        self.addCleanup(program.end)
        program.start_apparatus()
        for name, usable in [("Probe A", True), ("Probe B", True), ("Probe C", False), ("Probe D", False)]:
            button = program.get("radio button", name)
            self.assertEqual("sensitive" in states(button), usable, name)
        self.assertEqual(program.checked(["Probe A", "Probe B"]), ["Probe A"])
        for name in CATHODES:
            self.assertIsNone(program.find("radio button", name), name)


class ActionTest(ProgramTest):
    """Each kind of control pressed through the bus, as the mouse would press it."""

    def lamp_on(self):
        self.program.start_apparatus()
        self.program.switch_lamp_on()

    def covered_by_intro(self, role, name):
        """A reference held from before "INFO" brought the intro page back."""
        self.program.start_apparatus()
        element = self.program.get(role, name)
        act(self.program.get("push button", "INFO"), "Press")
        self.program.get("push button", "Simulation")
        self.assertNotIn("showing", states(element))
        # A slider keeps the steps the bridge adds to every value; they are tried below.
        self.assertEqual([a for a in actions(element) if a not in ("Increase", "Decrease")], [])
        return element

    def uncover(self):
        # Presses are queued: one that slipped through would run before this one.
        self.program.start_apparatus()

    CASES = [
        # name, set-up, the press, what follows
        ("unchecked filter: checked alone, handler runs", lamp_on,
         lambda p: act(p.get("radio button", FILTERS[1]), "Press"),
         lambda t, p: (wait_until("grün alone", lambda: p.checked(FILTERS) == [FILTERS[1]]),
                       wait_until("the current for grün", lambda: abs(p.meter() - current(ENERGY["grün"], 0.10)) < 1e-6))),
        ("checked filter: nothing changes", lamp_on,
         lambda p: (act(p.get("radio button", FILTERS[0]), "Press"), act(p.get("radio button", BRIGHTNESS[1]), "Press"),
                    wait_until("dunkler", lambda: p.checked(BRIGHTNESS) == ["dunkler"])),
         lambda t, p: (t.assertEqual(p.checked(FILTERS), [FILTERS[0]]),
                       t.assertAlmostEqual(p.meter(), current(ENERGY["gelb"], 0.10, bright=False), places=6))),
        ("cathode below threshold: no electrons", lamp_on,
         lambda p: act(p.get("radio button", "Natrium"), "Press"),
         lambda t, p: (wait_until("Natrium alone", lambda: p.checked(CATHODES) == ["Natrium"]),
                       wait_until("no emission", lambda: p.scene() == NO_EMISSION),
                       t.assertEqual(p.meter(), 0.0))),
        ("brightness", lambda t: t.program.start_apparatus(),
         lambda p: act(p.get("radio button", "dunkler"), "Press"),
         lambda t, p: wait_until("dunkler alone", lambda: p.checked(BRIGHTNESS) == ["dunkler"])),
        ("lamp switch", lambda t: t.program.start_apparatus(),
         lambda p: act(p.get("push button", "Einschalten"), "Press"),
         lambda t, p: (p.get("push button", "Ausschalten"), p.gone("push button", "Einschalten"),
                       wait_until("electrons at the anode", lambda: p.scene() == REACH_ANODE),
                       t.assertAlmostEqual(p.meter(), current(ENERGY["gelb"], 0.10), places=6))),
        ("pause", lamp_on,
         lambda p: act(p.get("push button", "Pause"), "Press"),
         lambda t, p: (p.get("push button", "Weiter"), p.gone("push button", "Pause"))),
        ("arrow up", lambda t: t.program.start_apparatus(),
         lambda p: act(p.get("push button", "Bremsspannung erhöhen"), "Press"),
         lambda t, p: wait_until("0,11 V", lambda: text_of(p.get("text", "Bremsspannung")) == "0,11 V")),
        ("arrow down", lambda t: t.program.start_apparatus(),
         lambda p: act(p.get("push button", "Bremsspannung verringern"), "Press"),
         lambda t, p: wait_until("0,09 V", lambda: text_of(p.get("text", "Bremsspannung")) == "0,09 V")),
    ]

    def test_press_acts_as_the_mouse(self):
        for name, set_up, press, check in self.CASES:
            with self.subTest(name):
                self.program.end()
                self.program = Program()
                set_up(self)
                press(self.program)
                check(self, self.program)

    # The intro page brought back by "INFO" covers the controls; held references
    # to them must do nothing.
    COVERED = [
        ("push button", "Einschalten", lambda e: e.queryAction().doAction(0),
         lambda t, p: (p.get("push button", "Einschalten"), t.assertEqual(p.scene(), LAMP_OFF))),
        ("radio button", FILTERS[1], lambda e: e.queryAction().doAction(0),
         lambda t, p: t.assertEqual(p.checked(FILTERS), [FILTERS[0]])),
        ("slider", "Bremsspannung", lambda e: (setattr(e.queryValue(), "currentValue", 1.0), act(e, "Increase")),
         lambda t, p: t.assertAlmostEqual(value_of(p.get("slider", "Bremsspannung")), 0.10, places=6)),
    ]

    def test_covered_controls_do_nothing(self):
        for role, name, attempt, check in self.COVERED:
            with self.subTest(name):
                self.program.end()
                self.program = Program()
                element = self.covered_by_intro(role, name)
                try:
                    attempt(element)
                except Exception:
                    pass  # refusing outright is as good as doing nothing
                self.uncover()
                check(self, self.program)
                # The held reference learns that its element is back.
                wait_until(f"{name} showing again", lambda: "showing" in states(element))
                self.assertIn("SetFocus" if role != "radio button" else "Press", actions(element))


class IntroTest(ProgramTest):
    def test_text_readable_and_nothing_behind_it(self):
        tree = {(e.getRoleName(), e.name, parent) for e, parent in self.program.walk()}
        self.assertEqual(tree, {("frame", "Quantolux Gegenfeld-Methode", "quantolux"),
                                ("panel", "Einführung", "Quantolux Gegenfeld-Methode"),
                                ("label", "Der Quantolux", "Einführung"),
                                ("push button", "Simulation", "Einführung")})
        text = text_of(self.program.get("label", "Der Quantolux"))
        for part in ["Der Quantolux\nDer Photoeffekt zeigt,", "mit der Gegenfeldmethode:",
                     "E_kin = h·f − W_A", "h = 6,626·10^−34 Js = 4,136·10^−15 eVs",
                     "Anmerkung:\nDie Simulation zeigt", "um die Anode zu erreichen."]:
            self.assertIn(part, text)
        for markup in ["\u00ad", "<", "&"]:
            self.assertNotIn(markup, text)

    def test_tab_reaches_only_simulation_and_space_presses_it(self):
        # Tab, Tab, Space once pressed the covered "Ende"; six Tabs and Space "Einschalten".
        for tabs in [1, 2, 6]:
            with self.subTest(tabs=tabs):
                self.program.end()
                self.program = Program()
                for _ in range(tabs):
                    self.program.keys("Tab")
                    self.assertEqual(wait_until("a focused element", self.program.focused), "Simulation")
                self.program.keys("space")
                self.program.gone("push button", "Simulation")
                self.program.get("push button", "Einschalten")
                self.assertEqual(self.program.scene(), LAMP_OFF)
                self.assertTrue(self.program.alive())


class KeyboardExperimentTest(ProgramTest):
    def test_stopping_voltage_for_two_filters_with_keys_alone(self):
        program = self.program
        program.keys("Tab", "space")
        program.gone("push button", "Simulation")
        program.tab_to("Einschalten")
        program.keys("space")
        program.get("push button", "Ausschalten")
        voltage = program.get("text", "Bremsspannung")
        for filter_name, energy in [("gelb", ENERGY["gelb"]), ("grün", ENERGY["grün"])]:
            with self.subTest(filter_name):
                if filter_name != "gelb":
                    program.tab_to(FILTERS[0])
                    program.keys("Right")
                    wait_until(f"{filter_name} checked", lambda: program.checked(FILTERS) == [FILTERS[1]])
                    wait_until("current again", lambda: program.meter() > 0)
                program.tab_to("Bremsspannung in Schritten")
                for _ in range(200):
                    if program.meter() == 0.0:
                        break
                    before = text_of(voltage)
                    program.keys("Right")
                    wait_until("the voltage to rise", lambda: text_of(voltage) != before)
                stopping = min(u / 100 for u in range(1, 201) if current(energy, u / 100) == 0.0)
                self.assertEqual(text_of(voltage), german(stopping, "V"))
                self.assertEqual(program.scene(), ALL_TURN_BACK)



class HostileClientTest(ProgramTest):
    """What a faulty or hostile client may send through the bus."""

    # value sent, where the slider stands then (None: where it stood)
    VALUES = [(float("nan"), None), (float("inf"), 2.00), (float("-inf"), 0.01), (9.3e16, 2.00),
              (-1e300, 0.01), (2.5, 2.00), (-0.5, 0.01), (0.424, 0.42)]

    def test_slider_clamps_values_beyond_its_ends_and_refuses_nan(self):
        self.program.start_apparatus()
        slider = self.program.get("slider", "Bremsspannung")
        for sent, stands in self.VALUES:
            with self.subTest(sent=sent):
                slider.queryValue().currentValue = 1.0
                wait_until("1,00 V", lambda: abs(value_of(slider) - 1.0) < 1e-9)
                slider.queryValue().currentValue = sent  # answered once the value is set
                self.assertAlmostEqual(value_of(slider), 1.0 if stands is None else stands, places=6)
        self.assertTrue(self.program.alive())

    def test_series_window_buttons_answer_before_their_dialog(self):
        program = self.program
        program.start_apparatus()
        program.switch_lamp_on()
        act(program.get("push button", "Messreihe"), "Press")
        # Opening first, while no reading asks to be saved; exporting needs a reading.
        for button, dialog in [("Öffnen", "Messreihe öffnen"), ("Exportieren", "Messreihe exportieren")]:
            with self.subTest(button):
                if button == "Exportieren":
                    act(program.get("push button", "Messwert übernehmen"), "Press")
                    wait_until("a reading to export", lambda: "enabled" in states(program.get("push button", button)))
                act(program.get("push button", button), "Press")  # a press that waited would time out here
                self.assertIn("showing", states(program.get("dialog", dialog)))
                subprocess.run(["xdotool", "key", "Escape"], check=True)
                program.gone("dialog", dialog)
        self.assertTrue(program.alive())

if __name__ == "__main__":
    PROGRAM = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])
