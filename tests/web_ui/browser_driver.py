#!/usr/bin/python3
"""Headless Chromium for the web wizard's tests, driven through selenium.

Started by tests/web_ui/ChromiumBrowser.cpp with a connected stream socket
as descriptor 3. Each request is one JSON object on a line; each answer is
one JSON object on a line, {"ok": "1", ...} or {"ok": "0", "error": text}.

    {"op": "open", "url": U, "shot": NAME}     load U, then report
    {"op": "type", "css": C, "text": T}        clear the field C, type T
    {"op": "click", "css": C, "shot": NAME}    click C, wait for the page, report
    {"op": "script", "js": J}                  run J; "value" is its result as text
    {"op": "source"}                           "value" is the current document
    {"op": "forget"}                           drop every cookie of the browser
    {"op": "phone", "width": W}                act as a phone W pixels wide (touch,
                                               mobile viewport); width 0: the desktop
    {"op": "wait", "js": J, "seconds": S}      run J until it returns true, at most S
                                               seconds; then report (no screenshot)

A report gives the page's address ("url"), its title, the path of its
screenshot ("shot", NAME.png in the artifacts folder), and what went wrong
since the last report: "errors" (the browser log at level SEVERE: script
errors, failed loads) and "foreign" (every request to anything but
127.0.0.1). Both are lists, sent as objects keyed "0", "1", ... so that a
reader of plain key/value trees can take them.

The browser runs with a throwaway profile, names other than 127.0.0.1
resolve nowhere and every proxy points at a closed loopback port, so no
page can reach another host even when it tries; the report still names
each try.
"""

import argparse
import json
import os
import shutil
import signal
import socket
import sys
import tempfile
import time
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

# Schemes that never leave the browser.
LOCAL_SCHEMES = {"data", "blob", "about", "chrome", "chrome-untrusted", "devtools"}
# The page server holds a posted form until the installer has answered it,
# which on a loaded machine takes well over half a minute (an apt-get update
# against the loopback mirror took 23 s): a page is waited for until it
# comes, and this bound only ends a hang.
PAGE_SECONDS = 300


def make_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in (
        "--headless=new",
        # The tests run as root, where Chromium's own sandbox cannot start.
        "--no-sandbox",
        "--disable-gpu",
        "--disable-dev-shm-usage",
        "--user-data-dir=" + profile,
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-extensions",
        # No test goes back through the history, and keeping each page left
        # for a way back cost a tenth of the browser's processor time.
        "--disable-back-forward-cache",
        "--window-size=1280,1024",
        "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
        "--proxy-server=http://127.0.0.1:9",
        "--proxy-bypass-list=127.0.0.1",
    ):
        options.add_argument(argument)
    # The page servers of the tests use certificates made for the test.
    options.set_capability("acceptInsecureCerts", True)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service("/usr/bin/chromedriver", log_path=os.devnull)
    return webdriver.Chrome(options=options, service=service)


def is_foreign(url):
    parts = urllib.parse.urlsplit(url)
    if parts.scheme in LOCAL_SCHEMES:
        return False
    return parts.scheme not in ("http", "https", "ws", "wss") or parts.hostname != "127.0.0.1"


def is_icon_probe(message):
    """The browser asks every server for /favicon.ico by itself; no page does."""
    address = message.split(" ", 1)[0]
    return urllib.parse.urlsplit(address).path == "/favicon.ico" and "404" in message


def as_list(items):
    return {str(i): item for i, item in enumerate(items)}


class Session:
    def __init__(self, browser, artifacts):
        self.browser = browser
        self.artifacts = artifacts
        self.drain()

    def drain(self):
        """What the browser logged since the last call: (errors, foreign requests)."""
        errors = [
            entry["message"]
            for entry in self.browser.get_log("browser")
            if entry["level"] == "SEVERE" and not is_icon_probe(entry["message"])
        ]
        foreign = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if is_foreign(url) and url not in foreign:
                    foreign.append(url)
        return errors, foreign

    def wait_for_page(self):
        WebDriverWait(self.browser, PAGE_SECONDS).until(
            lambda b: b.execute_script("return document.readyState") == "complete",
            "the page did not finish loading",
        )

    def report(self, shot):
        self.wait_for_page()
        answer = {"url": self.browser.current_url, "title": self.browser.title}
        if shot:
            path = os.path.join(self.artifacts, shot + ".png")
            self.browser.save_screenshot(path)
            answer["shot"] = path
        errors, foreign = self.drain()
        answer["errors"] = as_list(errors)
        answer["foreign"] = as_list(foreign)
        return answer

    def element(self, css):
        return self.browser.find_element(By.CSS_SELECTOR, css)

    def handle(self, request):
        op = request.get("op")
        if op == "open":
            self.browser.get(request["url"])
            return self.report(request.get("shot", ""))
        if op == "type":
            field = self.element(request["css"])
            field.clear()
            field.send_keys(request["text"])
            return {}
        if op == "click":
            old = self.browser.find_element(By.TAG_NAME, "html")
            self.element(request["css"]).click()
            if request.get("navigates", "1") == "1":
                WebDriverWait(self.browser, PAGE_SECONDS).until(
                    lambda b: is_stale(old), "the click on %s led to no new page" % request["css"]
                )
            return self.report(request.get("shot", ""))
        if op == "script":
            value = self.browser.execute_script(request["js"])
            return {"value": "" if value is None else str(value)}
        if op == "source":
            return {"value": self.browser.page_source}
        if op == "wait":
            WebDriverWait(self.browser, float(request.get("seconds", PAGE_SECONDS))).until(
                lambda b: b.execute_script(request["js"]),
                "the page never made this true: " + request["js"][:200],
            )
            return self.report(request.get("shot", ""))
        if op == "forget":
            self.browser.execute_cdp_cmd("Network.clearBrowserCookies", {})
            return {}
        if op == "phone":
            width = int(request.get("width", "0"))
            if width <= 0:
                self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            else:
                self.browser.execute_cdp_cmd(
                    "Emulation.setDeviceMetricsOverride",
                    {"width": width, "height": width * 2, "deviceScaleFactor": 3, "mobile": True},
                )
            return {}
        raise ValueError("unknown request %r" % op)


def is_stale(element):
    try:
        element.is_enabled()
        return False
    except WebDriverException:
        return True


def serve(channel, session):
    reader = channel.makefile("r", encoding="utf-8")
    writer = channel.makefile("w", encoding="utf-8")
    for line in reader:
        request = json.loads(line)
        if request.get("op") == "quit":
            break
        try:
            answer = session.handle(request)
            answer["ok"] = "1"
        except Exception as failure:  # every failure goes back to the test
            answer = {"ok": "0", "error": "%s: %s" % (type(failure).__name__, failure)}
        writer.write(json.dumps(answer) + "\n")
        writer.flush()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--artifacts", required=True, help="folder for the screenshots")
    arguments = parser.parse_args()
    # Everything the driver and its children print goes to the log file.
    os.dup2(2, 1)
    # A stopped test ends the driver with SIGTERM: still remove the profile.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    os.makedirs(arguments.artifacts, exist_ok=True)
    channel = socket.socket(fileno=3)
    profile = tempfile.mkdtemp(prefix="deckwright-chromium-")
    # Chromium also keeps files in the home folder (its certificate store,
    # settings): a home inside the profile goes with it.
    os.environ["HOME"] = os.path.join(profile, "home")
    os.makedirs(os.environ["HOME"])
    browser = None
    try:
        started = time.monotonic()
        browser = make_browser(profile)
        session = Session(browser, arguments.artifacts)
        print("browser ready after %.1f s" % (time.monotonic() - started), file=sys.stderr)
        channel.sendall(b'{"ok": "1"}\n')
        serve(channel, session)
    except Exception as failure:
        message = "%s: %s" % (type(failure).__name__, failure)
        channel.sendall((json.dumps({"ok": "0", "error": message}) + "\n").encode())
        raise
    finally:
        if browser is not None:
            try:
                browser.quit()
            except Exception:
                pass
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
