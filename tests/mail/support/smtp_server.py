#!/usr/bin/python3
# Test SMTP server: smtp_server.py PORT OUTDIR [--no-8bitmime]
# AUTH LOGIN for testuser/secret without TLS (535 otherwise), AUTH only after EHLO as in
# stock servers, no size limit. Each message goes to OUTDIR/NNNN.eml (the data as the
# client wrote it, dots unstuffed, no terminator) with NNNN.json beside it. Prints READY.
# Strict as Postfix: RCPT TO takes exactly "<local@domain>" ("501" otherwise). With
# --no-8bitmime, 8BITMIME is not announced and data with 8-bit bytes is refused ("554").
import json
import logging
import os
import re
import signal
import sys
import threading
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

warnings.filterwarnings("ignore")  # AUTH without TLS is the point here
logging.disable(logging.WARNING)
port, out = int(sys.argv[1]), sys.argv[2]
eight_bit = "--no-8bitmime" not in sys.argv[3:]
ADDRESS = re.compile(r"^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?$")
os.makedirs(out, exist_ok=True)


def check(server, session, envelope, mechanism, auth_data):
    good = isinstance(auth_data, LoginPassword) and auth_data.login == b"testuser" and auth_data.password == b"secret"
    return AuthResult(success=good, handled=False, auth_data=auth_data)


class Store:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        # The raw argument, as the client sent it after "RCPT TO:".
        raw = session.rcpt_raw if hasattr(session, "rcpt_raw") else None
        if not ADDRESS.match(address) or (raw is not None and raw != "<" + address + ">"):
            return "501 5.1.3 Bad recipient address syntax"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if not eight_bit and any(b >= 0x80 for b in envelope.original_content):
            return "554 8-bit data without 8BITMIME"
        Store.count += 1
        base = os.path.join(out, "%04d" % Store.count)
        with open(base + ".part", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos, "mail_options": envelope.mail_options}, f)
        os.rename(base + ".part", base + ".eml")  # the test waits for this name
        return "250 OK stored"


class StrictSMTP(SMTP):
    async def smtp_RCPT(self, arg):
        # Keep the argument as sent, so the handler can refuse anything but "<address>".
        if arg is not None and arg[:3].upper() == "TO:":
            self.session.rcpt_raw = arg[3:]
        return await super().smtp_RCPT(arg)


class StrictController(Controller):
    def factory(self):
        return StrictSMTP(self.handler, **self.SMTP_kwargs)


controller = StrictController(Store(), hostname="127.0.0.1", port=port, server_hostname="smtp.test",
                              authenticator=check, auth_require_tls=False, auth_required=True,
                              data_size_limit=None, decode_data=not eight_bit)
controller.start()
print("READY", flush=True)
done = threading.Event()
signal.signal(signal.SIGTERM, lambda *a: done.set())
signal.signal(signal.SIGINT, lambda *a: done.set())
done.wait()
controller.stop()
