#!/usr/bin/python3
"""Serves a built page folder on the loopback address: `serve.py FOLDER PORT`.

Every answer says "no-cache" so a rebuilt page is seen at once (the offline worker keeps its own
copy), and .wasm goes out as application/wasm, which the browser needs to compile it as it loads.
"""
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        pass


def make_server(folder, port):
    handler = functools.partial(PageHandler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


if __name__ == "__main__":
    if len(sys.argv) != 3 or not sys.argv[2].isdigit():
        sys.exit("usage: serve.py FOLDER PORT")
    server = make_server(sys.argv[1], int(sys.argv[2]))
    print(f"http://localhost:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
