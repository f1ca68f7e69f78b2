// A small line-and-point diagram as SVG text: axes with whole-number ticks, points and
// straight lines, each in its colour.

import type { PageLocale } from "./core";
import { fixed } from "./numbers";

export interface Axes {
  xMin: number; xMax: number; xStep: number; xTitle: string;
  yMin: number; yMax: number; yStep: number; yTitle: string;
}
export interface PlotSeries {
  colour: string;
  points: [number, number][];
  line?: { slope: number; intercept: number };
  joined?: boolean;  // the points joined in order of x
  star?: boolean;    // own lab data: stars, as on the desktop
  hollow?: [number, number][];  // points the fit leaves out: open circles
}

export const kPlotWidth = 380;
export const kPlotHeight = 260;
const kMargin = 40;  // px for the tick labels and titles

export function plotSvg(axes: Axes, series: PlotSeries[], locale: PageLocale): string {
  const x = (v: number) => kMargin + ((v - axes.xMin) / (axes.xMax - axes.xMin)) * (kPlotWidth - kMargin - 10);
  const y = (v: number) => 10 + ((axes.yMax - v) / (axes.yMax - axes.yMin)) * (kPlotHeight - kMargin - 10);
  const parts = [
    `<rect x="0" y="0" width="${kPlotWidth}" height="${kPlotHeight}" fill="#fff"/>`,
    `<line x1="${x(axes.xMin)}" y1="${y(Math.max(axes.yMin, 0))}" x2="${x(axes.xMax)}" y2="${y(Math.max(axes.yMin, 0))}" stroke="#888"/>`,
    `<line x1="${x(axes.xMin)}" y1="${y(axes.yMin)}" x2="${x(axes.xMin)}" y2="${y(axes.yMax)}" stroke="#000"/>`,
  ];
  for (let v = axes.xMin; v <= axes.xMax + 1e-9; v += axes.xStep)
    parts.push(`<text x="${x(v)}" y="${y(axes.yMin) + 14}" font-size="10" text-anchor="middle">${fixed(v, 1, locale)}</text>`);
  for (let v = axes.yMin; v <= axes.yMax + 1e-9; v += axes.yStep)
    parts.push(`<text x="${x(axes.xMin) - 4}" y="${y(v) + 3}" font-size="10" text-anchor="end">${fixed(v, 1, locale)}</text>`);
  parts.push(`<text x="${kPlotWidth / 2}" y="${kPlotHeight - 4}" font-size="11" text-anchor="middle">${axes.xTitle}</text>`);
  parts.push(`<text x="10" y="${kPlotHeight / 2}" font-size="11" transform="rotate(-90 10 ${kPlotHeight / 2})" text-anchor="middle">${axes.yTitle}</text>`);
  for (const s of series) {
    if (s.line) {
      const at = (v: number) => s.line!.slope * v + s.line!.intercept;
      parts.push(`<line x1="${x(axes.xMin)}" y1="${y(at(axes.xMin))}" x2="${x(axes.xMax)}" y2="${y(at(axes.xMax))}" stroke="${s.colour}"/>`);
    }
    if (s.joined && s.points.length > 1) {
      const sorted = [...s.points].sort((a, b) => a[0] - b[0]);
      parts.push(`<polyline fill="none" stroke="${s.colour}" points="${sorted.map(([px, py]) => `${x(px)},${y(py)}`).join(" ")}"/>`);
    }
    for (const [px, py] of s.points) {
      parts.push(s.star
        ? `<text x="${x(px)}" y="${y(py) + 5}" font-size="16" text-anchor="middle" fill="${s.colour}">★</text>`
        : `<circle cx="${x(px)}" cy="${y(py)}" r="4" fill="${s.colour}" stroke="#000"/>`);
    }
    for (const [px, py] of s.hollow ?? []) {
      parts.push(`<circle cx="${x(px)}" cy="${y(py)}" r="4" fill="none" stroke="${s.colour}" stroke-width="1.5"/>`);
    }
  }
  return parts.join("");
}
