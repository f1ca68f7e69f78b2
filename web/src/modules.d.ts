// What the bundler hands in for files that are not code.
declare module "*.png" { const url: string; export default url; }
declare module "*.jpg" { const url: string; export default url; }
declare module "*.wasm" { const bytes: Uint8Array; export default bytes; }
declare module "*.csv" { const bytes: Uint8Array; export default bytes; }
declare module "*.json" { const value: unknown; export default value; }
declare module "*.css";
declare module "@wasm/quantolux-core.mjs" {
  const factory: (options: { wasmBinary: Uint8Array; locateFile: (name: string) => string }) => Promise<unknown>;
  export default factory;
}
// The scene worker's bundled script, as text.
declare module "@scene-worker" { const script: string; export default script; }
