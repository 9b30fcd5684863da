#pragma once

// Facts about how the program runs, set by the entry point on the running engine.
class Application {
public:
    // Running as inside the authoring tool (--editor): developer tools and test videos work.
    // False while no engine runs.
    static bool isEditor();
    static void SetEditor(bool editor);
};
