#!/usr/bin/env python3
"""The page server's side of the backend protocol, for the tests: one framed
request per connection to the installer's socket, the answer read whole.

Usage: web_client.py SOCKET wizard    walks the wizard to a finished installation
       web_client.py SOCKET wizard-browser PORT SECRET
                                      the same, its progress followed as the
                                      progress page does: a browser logged in
                                      by the secret link polls the page
                                      server's feed over HTTPS until it tells
                                      an outcome or stops answering
       web_client.py SOCKET ask XML   one request, prints the answer
       web_client.py SOCKET browser PORT SECRET
                                      a browser at the page server over HTTPS:
                                      the secret link, then the wizard's root
       web_client.py SOCKET restart PORT
                                      kills the page server, waits for a new one
       web_client.py SOCKET secret-restart PORT SECRET PASSWORD
                                      the secret link, the page server killed
                                      before the next page, the link again, then
                                      a login with root's password
       web_client.py SOCKET upgrade   the self-upgrade's answers and the restart
       web_client.py SOCKET stop-when FILE [ctrl-c]
                                      SIGTERM to the installer once FILE exists;
                                      with ctrl-c, SIGINT to its process group,
                                      as a terminal sends it
Prints one line per step: "<step> <status> <detail>".
"""
import http.client
import json
import os
import re
import signal
import socket
import ssl
import sys
import time
import urllib.parse
import xml.etree.ElementTree as ET

# How long a step may take on a loaded machine before the client gives up
# and says so: well below the test's own time-out, far above a quiet run.
PATIENCE = 400


def exchange(path, request, patience=120):
    data = request.encode("utf-8")
    deadline = time.monotonic() + patience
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


def wizard(path, browser=None):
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
    if browser is not None:
        return follow_feed(path, *browser)
    refused = False
    answer, statuses = None, []
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        answer = exchange(path, command("get_progress_delta"))
        if answer is None:
            break  # the installer ended without answering
        statuses = [p.get("status") for p in answer.iter("progress")]
        if not refused:
            report("clear_while_installing", exchange(path, command("clear")))
            report("locale_while_installing", exchange(
                path, command("set_locale", '<locale name="de_DE"/>')))
            refused = True
        if answer.get("status") == "error" or "completed" in statuses or "failed" in statuses:
            break
        time.sleep(0.05)  # the page's own polling interval
    else:
        print("progress gave up after %d s: %s" % (PATIENCE, ",".join(statuses)), flush=True)
        return
    report("progress", answer, ",".join(statuses))
    if answer is None:
        return
    try:
        report("exit", exchange(path, command("exit"), patience=5))
    except OSError:
        # A stopped installation's answer was the installer's last.
        print("exit gone", flush=True)


def feed_get(port, cookie):
    """One poll of the progress feed, as the page makes it: the parsed feed,
    or None when the page server did not answer or answered no feed."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    connection = http.client.HTTPSConnection("127.0.0.1", port, context=context, timeout=30)
    try:
        connection.request("GET", "/installer/percentage.html", headers={"Cookie": cookie})
        response = connection.getresponse()
        feed = json.loads(response.read().decode("utf-8")) if response.status == 200 else None
    except (ConnectionError, OSError, ValueError):
        feed = None
    finally:
        connection.close()
    return feed if feed else None


def follow_feed(path, port, cookie):
    """Polls the feed until it tells no running product; prints the outcome
    ("progress feed <statuses>", and "stopped <what the stop left>" when the
    operator's stop ended the installation), or "progress lost" when the
    page server stopped answering first, as the page would then say."""
    failures = 0
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        feed = feed_get(port, cookie)
        if feed is None:
            failures += 1
            if failures > 40:  # ten seconds of the page's polling
                print("progress lost", flush=True)
                return
            time.sleep(0.25)
            continue
        failures = 0
        items = [item for part in feed for item in part]
        statuses = [item["status"] for item in items if "prodId" in item]
        stopped = [item["stopped"] for item in items if "stopped" in item]
        if statuses and not any(s in ("waiting", "started", "in_progress") for s in statuses):
            print("progress feed %s" % ",".join(statuses), flush=True)
            for left in stopped:
                print("stopped %s" % left, flush=True)
            return
        time.sleep(0.25)  # the page's own polling interval
    print("progress gave up after %d s" % PATIENCE, flush=True)


def browser_login(port, secret):
    """The secret link's session cookie."""
    _, headers, _ = https_get(port, "/installer/?secret=" + secret)
    return header(headers, "Set-Cookie").split(";")[0]


def https_get(port, target, cookie="", body=None):
    """One GET (a POST with a body) over HTTPS to the page server, redirects
    not followed. The certificate is the installer's own self-signed one."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    deadline = time.monotonic() + 60
    while True:
        connection = http.client.HTTPSConnection("127.0.0.1", port, context=context, timeout=30)
        try:
            headers = {"Cookie": cookie} if cookie else {}
            if body is not None:
                headers["Content-Type"] = "application/x-www-form-urlencoded"
            connection.request("GET" if body is None else "POST", target, body=body,
                               headers=headers)
            response = connection.getresponse()
            return response.status, response.getheaders(), response.read().decode("utf-8", "replace")
        except (ConnectionError, OSError):
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)  # the page server is still starting
        finally:
            connection.close()


def header(headers, name):
    return next((value for key, value in headers if key.lower() == name.lower()), "")


def browser(port, secret):
    status, headers, _ = https_get(port, "/installer/?secret=" + secret)
    cookie = header(headers, "Set-Cookie").split(";")[0]
    print("secret_link %d %s" % (status, cookie.split("=")[0]), flush=True)
    status, headers, _ = https_get(port, "/installer/", cookie)
    location = header(headers, "Location")
    print("root %d %s" % (status, location), flush=True)
    status, _, body = https_get(port, location, cookie)
    print("current_page %d %s" % (status, "<html" in body.lower()), flush=True)


def programs():
    """pid: (parent pid, program) of every live process of the root."""
    found = {}
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            found[int(entry)] = (int(fields[1]), os.readlink("/proc/%s/exe" % entry))
        except (OSError, ValueError):
            continue
    return found


def page_server_pid():
    """The page server: the installer's process whose parent is the installer."""
    found = programs()
    for pid, (parent, exe) in found.items():
        if parent in found and found[parent][1] == exe and exe.endswith("/deckwright"):
            return pid
    return 0


def installer_pid():
    """The installer: the program's process whose parent is not the program."""
    found = programs()
    for pid, (parent, exe) in found.items():
        if exe.endswith("/deckwright") and found.get(parent, (0, ""))[1] != exe:
            return pid
    return 0


def stop_when(marker, ctrl_c=False):
    """SIGTERM to the installer once the marker file exists (or SIGINT to its
    process group, the page server too, as Ctrl-C in its terminal); nothing
    when it never does, or when no installer runs."""
    deadline = time.monotonic() + PATIENCE
    while not os.path.exists(marker):
        if time.monotonic() > deadline:
            print("no %s after %d s: not signalled" % (marker, PATIENCE), flush=True)
            return
        time.sleep(0.05)
    pid = installer_pid()
    if pid == 0:
        print("no installer running: not signalled", flush=True)
        return
    if ctrl_c:
        os.killpg(os.getpgid(pid), signal.SIGINT)
    else:
        os.kill(pid, signal.SIGTERM)
    print("signalled %d" % pid, flush=True)


def kill_page_server():
    """Kills the page server and waits until the installer has started
    another; the new one's pid (0 or the old one when none came)."""
    old = page_server_pid()
    os.kill(old, signal.SIGKILL)
    deadline = time.monotonic() + 30
    while page_server_pid() in (0, old) and time.monotonic() < deadline:
        time.sleep(0.05)
    return old


def restart(port):
    https_get(port, "/installer/")
    old = kill_page_server()
    status, _, body = https_get(port, "/installer/")
    new = page_server_pid()
    print("restarted %s %d %s" % (new not in (0, old), status, "<form" in body.lower()), flush=True)


def secret_restart(port, secret, password):
    """The secret link used, its page server killed before the browser loads
    the page it was sent to: the page server started again must refuse the
    link (its login page), and a login with the password still works."""
    link = "/installer/?secret=" + secret
    status, headers, _ = https_get(port, link)
    print("secret_link %d %s" % (status, header(headers, "Set-Cookie").split("=")[0]), flush=True)
    old = kill_page_server()
    print("restarted %s" % (page_server_pid() not in (0, old)), flush=True)
    status, headers, body = https_get(port, link)
    print("secret_again %d %s login_form=%s" % (status, header(headers, "Location") or "-",
                                               'id="login_form"' in body), flush=True)
    cookie = header(headers, "Set-Cookie").split(";")[0]
    token = re.search(r'name="csrf_token" value="([^"]*)"', body)
    form = urllib.parse.urlencode({"csrf_token": token.group(1) if token else "",
                                   "login": "root", "password": password})
    status, headers, body = https_get(port, "/installer/", cookie, form)
    cookie = header(headers, "Set-Cookie").split(";")[0] or cookie
    print("password_login %d %s" % (status, 'id="login_form"' in body), flush=True)
    status, headers, _ = https_get(port, "/installer/", cookie)
    location = header(headers, "Location")
    print("root %d %s" % (status, location), flush=True)
    if location:
        status, _, body = https_get(port, location, cookie)
        print("current_page %d %s" % (status, "<html" in body.lower()), flush=True)


def upgrade(path):
    """A catalogue that demands another installer: the self-upgrade's answers
    until the restart, then the restarted installer's releases."""
    answer = exchange(path, command("get_releases_list"))
    report("releases", answer)
    deadline = time.monotonic() + 120
    while answer is not None and answer.get("status") == "prepare_self_upgrade":
        if time.monotonic() > deadline:
            break
        time.sleep(0.05)  # the page's own polling interval
        answer = exchange(path, command("ping"))
    report("upgrade", answer)
    answer = None
    while answer is None and time.monotonic() < deadline:
        try:
            answer = exchange(path, command("get_releases_list"))
        except OSError:
            pass  # the old installer's socket went away under the request
    releases = [] if answer is None else [r.get("id") for r in answer.iter("release")]
    report("restarted_releases", answer, ",".join(releases))
    report("exit", exchange(path, command("exit")))


def main():
    path, action = sys.argv[1], sys.argv[2]
    if action == "wizard":
        wizard(path)
    elif action == "wizard-browser":
        port = int(sys.argv[3])
        wizard(path, (port, browser_login(port, sys.argv[4])))
    elif action == "browser":
        browser(int(sys.argv[3]), sys.argv[4])
    elif action == "restart":
        restart(int(sys.argv[3]))
    elif action == "secret-restart":
        secret_restart(int(sys.argv[3]), sys.argv[4], sys.argv[5])
    elif action == "upgrade":
        upgrade(path)
    elif action == "stop-when":
        stop_when(sys.argv[3], sys.argv[4:] == ["ctrl-c"])
    else:
        answer = exchange(path, sys.argv[3])
        print("none" if answer is None else ET.tostring(answer, encoding="unicode"), flush=True)


if __name__ == "__main__":
    main()
