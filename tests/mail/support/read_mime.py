#!/usr/bin/python3
# read_mime.py FILE: reads a message with Python's email package (policy=default), the
# stand-in for the recipients' mail programs, and prints what it sees as JSON.
import base64
import email
import email.policy
import json
import sys

data = open(sys.argv[1], "rb").read()
msg = email.message_from_bytes(data, policy=email.policy.default)
defects = []
for part in msg.walk():
    defects += [type(d).__name__ for d in part.defects]


def addresses(name):
    value = msg[name]
    if value is None:
        return None
    defects.extend(type(d).__name__ for d in value.defects)
    return [[a.display_name, a.addr_spec] for a in value.addresses]


body = msg.get_body(preferencelist=("plain", "html"))
date = msg["date"]
lines = data.split(b"\n")
header_end = data.find(b"\r\n\r\n")
out = {
    "defects": defects,
    "from": addresses("from"),
    "to": addresses("to"),
    "cc": addresses("cc"),
    "subject": msg["subject"],
    "date": date.datetime.isoformat() if date is not None and date.datetime is not None else None,
    "message_id": msg["message-id"],
    "content_type": msg.get_content_type(),
    "boundary": msg.get_boundary(),
    "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
    "body_type": body.get_content_type() if body is not None else None,
    "body_charset": body.get_content_charset() if body is not None else None,
    "body_encoding": body["content-transfer-encoding"] if body is not None else None,
    "attachments": [
        {"name": p.get_filename(), "type": p.get_content_type(),
         "data": base64.b64encode(p.get_payload(decode=True) or b"").decode()}
        for p in msg.iter_attachments()
    ],
    "longest_line": max(len(l.rstrip(b"\r")) for l in lines),
    "longest_header_line": max(len(l.rstrip(b"\r")) for l in data[:header_end].split(b"\n")),
    "bare_lf": any(not l.endswith(b"\r") for l in lines[:-1]),
    "ends_in_crlf": data.endswith(b"\r\n"),
}
print(json.dumps(out))
