#!/usr/bin/python3
"""Servers on 127.0.0.1 for the download and mail tests, with a certificate authority of their own.

    servers.py http|smtp FOLDER [USER PASSWORD]

Writes its certificates into FOLDER, serves the files of FOLDER/files over HTTP, prints one JSON
line naming the ports and the authority's certificate, and runs until its standard input closes
(the test ended, however it ended) or two minutes have passed. Mail that arrives is written to
FOLDER/mail-N.json, decoded by Python's own mail parser.

http:  "http", "https" (a certificate from the authority) and "https_untrusted" (one from another).
smtp:  "starttls" (STARTTLS required before the login, the authority's certificate), "plain" (no
       STARTTLS at all), "untrusted" (a certificate from another authority) and "wrong_name" (the
       authority's certificate for another host).
"""
import asyncio
import datetime
import email
import email.policy
import http.server
import json
import logging
import os
import ssl
import sys
import threading
import time
import warnings

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import NameOID
import ipaddress

LIFETIME = 120


def make_authority(name):
    key = ec.generate_private_key(ec.SECP256R1())
    subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder().subject_name(subject).issuer_name(subject).public_key(key.public_key())
            .serial_number(x509.random_serial_number()).not_valid_before(now - datetime.timedelta(days=1))
            .not_valid_after(now + datetime.timedelta(days=2))
            .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
            .add_extension(x509.KeyUsage(digital_signature=True, key_cert_sign=True, crl_sign=True,
                                         content_commitment=False, key_encipherment=False, data_encipherment=False,
                                         key_agreement=False, encipher_only=False, decipher_only=False), critical=True)
            .sign(key, hashes.SHA256()))
    return key, cert


def make_leaf(authority, names, folder, label):
    ca_key, ca_cert = authority
    key = ec.generate_private_key(ec.SECP256R1())
    now = datetime.datetime.utcnow()
    cert = (x509.CertificateBuilder().subject_name(x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, label)]))
            .issuer_name(ca_cert.subject).public_key(key.public_key()).serial_number(x509.random_serial_number())
            .not_valid_before(now - datetime.timedelta(days=1)).not_valid_after(now + datetime.timedelta(days=2))
            .add_extension(x509.SubjectAlternativeName(names), critical=False)
            .add_extension(x509.ExtendedKeyUsage([x509.oid.ExtendedKeyUsageOID.SERVER_AUTH]), critical=False)
            .sign(ca_key, hashes.SHA256()))
    cert_file = os.path.join(folder, label + ".pem")
    key_file = os.path.join(folder, label + ".key")
    with open(cert_file, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))
    with open(key_file, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert_file, key_file)
    return context


LOCAL = [x509.IPAddress(ipaddress.ip_address("127.0.0.1"))]
ELSEWHERE = [x509.DNSName("elsewhere.invalid")]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    files = ""

    def log_message(self, *args):
        pass

    def send_body(self, status, body, kind="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, to):
        self.send_response(302)
        self.send_header("Location", to)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        path = self.path
        if path.startswith("/files/"):
            name = os.path.basename(path)
            file = os.path.join(self.files, name)
            if os.path.isfile(file):
                kinds = {".png": "image/png", ".jpg": "image/jpeg", ".svg": "image/svg+xml"}
                with open(file, "rb") as f:
                    self.send_body(200, f.read(), kinds.get(os.path.splitext(name)[1], "application/octet-stream"))
            else:
                self.send_body(404, b"not here")
        elif path == "/slow":
            # Headers and a little of the body, then nothing until the client gives up.
            self.send_response(200)
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"\x89PNG")
            self.wfile.flush()
            time.sleep(30)
        elif path == "/big":
            self.send_body(200, b"\0" * (3 * 1024 * 1024), "image/png")
        elif path == "/big-unannounced":
            # No length given: only counting what arrives can stop it.
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            chunk = b"\0" * 65536
            try:
                for _ in range(64):
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(chunk), chunk))
                self.wfile.write(b"0\r\n\r\n")
            except OSError:
                pass
        elif path == "/loop":
            self.redirect("/loop")
        elif path == "/moved":
            self.redirect("/files/icon.png")
        elif path == "/to-file":
            self.redirect("file:///etc/hostname")
        elif path == "/not-an-image":
            self.send_body(200, b"<html><body>Hello</body></html>", "image/png")
        else:
            self.send_body(404, b"not here")


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # clients that hang up on purpose (a size cap, a time bound) are no news


def serve_http(context=None):
    server = QuietServer(("127.0.0.1", 0), Handler)
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]


def start_smtp(folder, user, password, authority, other):
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    # Refused handshakes and logins are what the tests ask for: no tracebacks for them.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")

    count = [0]

    class Mailbox:
        async def handle_DATA(self, server, session, envelope):
            message = email.message_from_bytes(envelope.original_content or envelope.content,
                                               policy=email.policy.default)
            count[0] += 1
            record = {
                "mail_from": envelope.mail_from,
                "rcpt_tos": envelope.rcpt_tos,
                "login": session.auth_data.login.decode() if isinstance(session.auth_data, LoginPassword) else None,
                "tls": session.ssl is not None,
                "from": str(message["From"]),
                "to": str(message["To"]),
                "subject": str(message["Subject"]),
                "body": message.get_content(),
            }
            with open(os.path.join(folder, "mail-%d.json" % count[0]), "w") as f:
                json.dump(record, f)
            return "250 OK"

    def check(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user.encode() and \
            auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    loop = asyncio.new_event_loop()
    variants = {
        "starttls": dict(tls_context=make_leaf(authority, LOCAL, folder, "mail"), require_starttls=True,
                         auth_require_tls=True),
        "plain": dict(auth_require_tls=False),
        "untrusted": dict(tls_context=make_leaf(other, LOCAL, folder, "mail-untrusted"), require_starttls=True,
                          auth_require_tls=True),
        "wrong_name": dict(tls_context=make_leaf(authority, ELSEWHERE, folder, "mail-elsewhere"),
                           require_starttls=True, auth_require_tls=True),
    }
    ports = {}
    for name, options in variants.items():
        def factory(options=options):
            return SMTP(Mailbox(), hostname="mail.test", authenticator=check, auth_required=True, **options)
        server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0))
        ports[name] = server.sockets[0].getsockname()[1]
    threading.Thread(target=loop.run_forever, daemon=True).start()
    return ports


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("http", "smtp"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, folder = sys.argv[1], sys.argv[2]
    authority = make_authority("Emberfrost test authority")
    other = make_authority("Some other authority")
    ca_file = os.path.join(folder, "authority.pem")
    with open(ca_file, "wb") as f:
        f.write(authority[1].public_bytes(serialization.Encoding.PEM))
    ready = {"ca": ca_file}
    if mode == "http":
        Handler.files = os.path.join(folder, "files")
        ready["http"] = serve_http()
        ready["https"] = serve_http(make_leaf(authority, LOCAL, folder, "web"))
        ready["https_untrusted"] = serve_http(make_leaf(other, LOCAL, folder, "web-untrusted"))
    else:
        user, password = sys.argv[3], sys.argv[4]
        ready.update(start_smtp(folder, user, password, authority, other))
    print(json.dumps(ready), flush=True)
    # Until the test lets go of our standard input, or for at most LIFETIME seconds.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    time.sleep(LIFETIME)
    os._exit(0)


if __name__ == "__main__":
    sys.exit(main())
