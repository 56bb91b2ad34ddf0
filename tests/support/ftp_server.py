#!/usr/bin/python3
"""An FTP server on 127.0.0.1 for the tests of the program's uploads.

It serves --root to one account, on a free port that it prints as its first line of
output, writes every command line it receives to --log (the password included: the
tests look for what a client sent), and stops when killed. With --tls it makes a
self-signed certificate for 127.0.0.1 in --certs (cert.pem, which the client is told to
trust) and refuses every command but the TLS negotiation until the control and data
connections are encrypted; without it, it knows no TLS at all.

Servers differ, and so may this one:
  --keep-part N      keeps only the first N bytes of every file it receives and still
                     answers "226" (a lenient server that lost the rest)
  --keep-part-of NAME  ... only of the file of that name
  --refuse CMD,...   answers "502" to those commands (SIZE, MLST, LIST)
  --deny CMD,...     answers "550 Permission denied." to those commands, as a server
                     configured to deny them does (RNFR, RNTO, STOR)
  --no-new-names     a folder the account may not write but whose files it may: a STOR
                     of a new name is refused with "553" (before reading anything), every
                     rename and deletion with "550"
  --deny-rnfr-of SUFFIX,...  answers "550" to a RNFR of a name with one of those ends
  --hold-data        leaves a data connection no transfer uses alone, never reading it (so
                     never seeing the client close it), as vsftpd and pure-ftpd do with
                     the one of a STOR they refused
  --full-after N     keeps no more than about N bytes of a file, reads the rest and
                     answers "552" at its end (a full disk or a quota)
  --full-reply LINE  ... answers LINE instead ("451 Transfer aborted: No space left on
                     device", as proftpd does; vsftpd's "451 Failure writing to local file.")
  --refuse-stor LINE answers every STOR with LINE before reading anything ("552 Quota
                     exceeded", "452 Insufficient storage space")
  --empty-refused    ... and empties the file it names first, where there is one, as
                     pure-ftpd does over its quota
  --drop-rnto-of SUFFIX  drops the control connection without a word at an RNTO whose RNFR
                     named a file with that end, renaming nothing (a link that broke then)
  --cut-after N      drops the data and control connections without a word once a file
                     has N bytes (a link that broke)
  --no-rename-over   refuses a rename onto a file that exists
  --read-limit BPS   reads the data connections at most that fast (without --tls)
  --speak-first      says a few bytes on a data connection as a transfer to it starts,
                     as a TLS server's late records do, and reads it a second later
                     (without --tls)
"""
import argparse
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(folder):
    from OpenSSL import crypto

    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    cert.sign(key, "sha256")
    cert_file = os.path.join(folder, "cert.pem")
    key_file = os.path.join(folder, "key.pem")
    with open(cert_file, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(key_file, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    return cert_file, key_file


class TlsDataHandler(TLS_DTPHandler):
    # curl starts TLS on a passive data connection before it sends its transfer command;
    # pyftpdlib's data handler would drop a connection that speaks before that command.
    def readable(self):
        if self._ssl_requested and not self._initialized:
            return True
        return super().readable()


def holding_data_handler(base):
    class Handler(base):
        def readable(self):
            if not self.receive and not self._initialized:
                # Read only for a TLS handshake the client starts on it.
                return getattr(self, "_ssl_requested", False) and not getattr(
                    self, "_ssl_established", True)
            return super().readable()

    return Handler


def limited_data_handler(base, args):
    class Handler(base):
        full = False

        def handle_read(self):
            if self.full:
                # Past the quota: what comes is read and thrown away, the reply says so.
                try:
                    self.recv(self.ac_in_buffer_size)
                except Exception:
                    pass
                return
            super().handle_read()
            if not self.receive or self._closed:
                return
            received = self.tot_bytes_received
            if args.full_after is not None and received >= args.full_after:
                self.full = True
            elif args.cut_after is not None and received >= args.cut_after:
                self._resp = ()
                self.cmd_channel.close()
                self.close()

        handle_read_event = handle_read

        def close(self):
            if self.full:
                self._resp = (args.full_reply, lambda *a, **k: None)
            super().close()

    return Handler


def slow_data_handler(args):
    class Handler(ThrottledDTPHandler):
        def enable_receiving(self, type, cmd):
            super().enable_receiving(type, cmd)
            if args.speak_first:
                # Read only a second later: the client has sent what the connection's
                # window takes and holds the rest when it closes.
                self.socket.send(b"x" * 64)
                self.del_channel()
                self._throttler = self.ioloop.call_later(
                    1.0, lambda: self.add_channel(events=self.ioloop.READ),
                    _errback=self.handle_error)

    Handler.read_limit = args.read_limit
    return Handler


def logging_handler(base, log_path, args):
    refused = set(filter(None, (args.refuse or "").upper().split(",")))
    denied = set(filter(None, (args.deny or "").upper().split(",")))
    if args.no_new_names:
        denied |= {"RNFR", "RNTO", "DELE"}
    denied_sources = tuple(filter(None, (args.deny_rnfr_of or "").split(",")))

    class Handler(base):
        def pre_process_command(self, line, cmd, arg):
            with open(log_path, "a", encoding="utf-8") as log:
                log.write(line + "\n")
            if cmd.upper() in refused:
                self.respond("502 Command not implemented.")
                return
            if cmd.upper() in denied or (
                    cmd.upper() == "RNFR" and denied_sources and arg.endswith(denied_sources)):
                self.respond("550 Permission denied.")
                return
            return super().pre_process_command(line, cmd, arg)

        def ftp_STOR(self, file, mode="w"):
            if args.refuse_stor:
                if args.empty_refused and os.path.exists(file):
                    open(file, "wb").close()
                self.respond(args.refuse_stor)
                return
            if args.no_new_names and not os.path.exists(file):
                self.respond("553 Could not create file.")
                return
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            if args.keep_part_of and os.path.basename(file) != args.keep_part_of:
                return
            if args.keep_part is not None:
                with open(file, "r+b") as kept:
                    kept.truncate(args.keep_part)

        def ftp_RNTO(self, path):
            if args.drop_rnto_of and self._rnfr and self._rnfr.endswith(args.drop_rnto_of):
                self.close()
                return
            if args.no_rename_over and os.path.exists(path):
                self.respond("550 File exists.")
                self._rnfr = None
                return
            return super().ftp_RNTO(path)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--certs")
    parser.add_argument("--keep-part", type=int)
    parser.add_argument("--keep-part-of")
    parser.add_argument("--refuse")
    parser.add_argument("--deny")
    parser.add_argument("--no-new-names", action="store_true")
    parser.add_argument("--deny-rnfr-of")
    parser.add_argument("--hold-data", action="store_true")
    parser.add_argument("--full-after", type=int)
    parser.add_argument("--full-reply", default="552 Exceeded storage allocation.")
    parser.add_argument("--refuse-stor")
    parser.add_argument("--empty-refused", action="store_true")
    parser.add_argument("--drop-rnto-of")
    parser.add_argument("--cut-after", type=int)
    parser.add_argument("--no-rename-over", action="store_true")
    parser.add_argument("--read-limit", type=int, default=0)
    parser.add_argument("--speak-first", action="store_true")
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmw")
    handler = logging_handler(TLS_FTPHandler if args.tls else FTPHandler, args.log, args)
    handler.authorizer = authorizer
    if args.tls:
        handler.certfile, handler.keyfile = make_certificate(args.certs)
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = TlsDataHandler
    elif args.read_limit or args.speak_first:
        handler.dtp_handler = slow_data_handler(args)
    if args.hold_data:
        handler.dtp_handler = holding_data_handler(handler.dtp_handler)
    if args.full_after is not None or args.cut_after is not None:
        handler.dtp_handler = limited_data_handler(handler.dtp_handler, args)
    handler.banner = "test server ready"

    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    # Quiet: the tests read the command log, not pyftpdlib's own lines.
    import logging
    logging.basicConfig(level=logging.ERROR)
    sys.exit(main())
