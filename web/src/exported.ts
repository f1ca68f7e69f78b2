// The desktop program's tables and pictures, exported at build time and inlined.

import type { WindowTable } from "@export/windowTable";
import type { Pictures } from "./window";
import windowTable from "@export/window.json";
import drawing from "@export/apparatus.png";
import drawing2x from "@export/apparatus@2x.png";
import caption from "@export/caption.png";
import caption2x from "@export/caption@2x.png";
import intro from "@export/intro.jpg";
import intro2x from "@export/intro@2x.jpg";
import scene0 from "@export/scene0.png";
import scene1 from "@export/scene1.png";
import scene2 from "@export/scene2.png";
import scene3 from "@export/scene3.png";
import scene4 from "@export/scene4.png";
import scene5 from "@export/scene5.png";
import scene6 from "@export/scene6.png";
import scene7 from "@export/scene7.png";
import scene8 from "@export/scene8.png";
import scene9 from "@export/scene9.png";
import scene10 from "@export/scene10.png";

export const table = windowTable as unknown as WindowTable;

export const pictures: Pictures = {
  drawing: [drawing, drawing2x],
  caption: [caption, caption2x],
  intro: [intro, intro2x],
  scenes: [scene0, scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8, scene9, scene10],
};
