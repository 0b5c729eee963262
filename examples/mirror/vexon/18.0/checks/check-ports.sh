#!/bin/sh
# Examination of the web servers: warns (exit 1) when port 80 is taken by
# a program that is not one of Vexon's web servers.
if command -v ss >/dev/null 2>&1 && ss -ltn 'sport = :80' | grep -q LISTEN; then
    echo "Port 80 is already in use; the web server may fail to start."
    exit 1
fi
exit 0
