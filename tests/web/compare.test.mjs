// scripts/compare-page run on the game page against itself, once: it
// finishes, prints every figure for both sides, and the bytes, measured the
// same way on each side, come out the same.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { requireEnv } from './support.mjs';

const pageDir = requireEnv('GLIMMET_PAGE_DIR');

test('the game page compared with itself: every figure on both sides, the same bytes', () => {
  const run = spawnSync('scripts/compare-page', [pageDir, '--ours', pageDir, '--runs', '1', '--seconds', '1'], {
    encoding: 'utf8',
    timeout: 150000,
  });
  assert.equal(run.status, 0, run.stderr);
  const rows = run.stdout.split('\n');
  const row = (label) => {
    const line = rows.find((r) => r.startsWith(label));
    assert.ok(line, `a row for ${label} in:\n${run.stdout}`);
    return line.slice(label.length).trim().split(/\s+/);
  };
  const [ours, peer, , , ratio] = row('transfer, gzip -9 of every response body (KB)');
  assert.ok(Number(ours) > 0 && ours === peer, `${ours} KB and ${peer} KB`);
  assert.equal(ratio, '1.00');
  for (const label of ['navigation to first drawn frame (ms)', '  on 1.6 Mbit/s, 150 ms latency (ms)',
    'title screen: script ms per frame', 'game, layers turning: script ms per frame']) {
    const [a, b, , , r] = row(label);
    assert.ok(Number(a) > 0 && Number(b) > 0 && Number(r) > 0, `${label}: ${a} ${b} ${r}`);
  }
});
