// A web server on 127.0.0.1 for the tests that need an http origin: it serves one file
// at every address, with the headers given (a school platform's policy, for one).

import { createServer } from "node:http";
import { readFileSync } from "node:fs";

export async function serve(file, headers = {}) {
  const body = readFileSync(file);
  const server = createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html; charset=utf-8", ...headers });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/quantolux.html`,
    // The browser keeps its connection open; closing drops it.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
