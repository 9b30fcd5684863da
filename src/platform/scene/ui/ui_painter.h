#pragma once

class Engine;
class UiDrawSink;

// Sends the UI of an engine to a sink: every enabled canvas by sort order, each in hierarchy
// order with parents before children, and on one object its image before its label. Alphas are
// multiplied through the groups; a button that cannot be used tints its image; a held button and
// its subtree show at the pressed size. Subtrees whose alpha is 0 are skipped.
class UiPainter {
public:
    static void Paint(Engine& engine, UiDrawSink& sink);
};
