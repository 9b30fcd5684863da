#pragma once

// Facts about how the program runs, set once by the entry point.
class Application {
public:
    // Running as inside the authoring tool (--editor): developer tools and test videos work.
    static bool isEditor() { return editor_; }
    static void SetEditor(bool editor) { editor_ = editor; }

private:
    static inline bool editor_ = false;
};
