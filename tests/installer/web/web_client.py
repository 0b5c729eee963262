#!/usr/bin/env python3
"""The page server's side of the backend protocol, for the tests: one framed
request per connection to the installer's socket, the answer read whole.

Usage: web_client.py SOCKET wizard    walks the wizard to a finished installation
       web_client.py SOCKET ask XML   one request, prints the answer
Prints one line per step: "<step> <status> <detail>".
"""
import socket
import sys
import time
import xml.etree.ElementTree as ET


def exchange(path, request):
    data = request.encode("utf-8")
    deadline = time.monotonic() + 120
    while True:
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            client.connect(path)
            break
        except OSError:
            client.close()
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)  # the installer is still starting
    with client:
        client.sendall(str(len(data)).encode("ascii") + b"\n" + data)
        client.shutdown(socket.SHUT_WR)
        chunks = []
        while True:
            chunk = client.recv(65536)
            if not chunk:
                break
            chunks.append(chunk)
    answer = b"".join(chunks)
    if not answer:
        return None
    header, _, text = answer.partition(b"\n")
    if int(header) != len(text):
        raise RuntimeError("answer of %d bytes announced %s" % (len(text), header))
    return ET.fromstring(text)


def command(name, body="", **attributes):
    attrs = "".join(' %s="%s"' % item for item in attributes.items())
    return '<request><command value="%s"%s/>%s</request>' % (name, attrs, body)


def report(step, answer, detail=""):
    status = "none" if answer is None else answer.get("status")
    if answer is not None and status == "error":
        detail = answer.get("error_message", "").strip()
    print("%s %s %s" % (step, status, detail), flush=True)


def page(path):
    answer = exchange(path, command("get_current_page"))
    element = answer.find("page")
    return "" if element is None else element.get("id")


def wizard(path):
    answer = exchange(path, command("get_releases_list", session_id="browser-1"))
    releases = [r.get("id") for r in answer.iter("release")]
    report("releases", answer, ",".join(releases))
    answer = exchange(path, command(
        "product_selection",
        '<products><product id="vexon" release_id="vexon-18.0" installation_type=""/></products>'))
    report("product_selection", answer, page(path))
    answer = exchange(path, command("get_components_list"))
    report("components", answer, ",".join(c.get("id") for c in answer.iter("component")))
    answer = exchange(path, command(
        "component_selection",
        '<products><product id="vexon"><components>'
        '<component id="base" state="install"/><component id="apache" state="install"/>'
        '</components></product></products>'))
    report("component_selection", answer, page(path))
    if page(path) == "examine":
        answer = exchange(path, command("set_pre_examine", '<examine ignore="true"/>'))
        report("set_pre_examine", answer, page(path))
    if page(path) == "params":
        answer = exchange(path, command("get_components_settings"))
        report("settings", answer, ",".join(s.get("id") for s in answer.iter("setting")))
        answer = exchange(path, command(
            "set_component_params",
            '<products><product id="vexon"><settings>'
            '<setting id="admin_email" value="admin@panel.example"/>'
            '<setting id="admin_password" value="correct-horse-battery"/>'
            '<setting id="hostname" value="panel.example"/>'
            '</settings></product></products>'))
        report("set_component_params", answer, page(path))
    refused = False
    for _ in range(20000):
        answer = exchange(path, command("get_progress_delta"))
        statuses = [p.get("status") for p in answer.iter("progress")]
        if not refused:
            report("clear_while_installing", exchange(path, command("clear")))
            report("locale_while_installing", exchange(
                path, command("set_locale", '<locale name="de_DE"/>')))
            refused = True
        if answer.get("status") == "error" or "completed" in statuses or "failed" in statuses:
            break
        time.sleep(0.05)  # the page's own polling interval
    report("progress", answer, ",".join(statuses))
    report("exit", exchange(path, command("exit")))


def main():
    path, action = sys.argv[1], sys.argv[2]
    if action == "wizard":
        wizard(path)
    else:
        answer = exchange(path, sys.argv[3])
        print("none" if answer is None else ET.tostring(answer, encoding="unicode"), flush=True)


if __name__ == "__main__":
    main()
