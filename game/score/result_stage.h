#pragma once

/// The screen after each stage but the last.
class ResultStage {
public:
    ResultStage();
    ~ResultStage();

    void init();
    void exec();
    bool isEnd() const;
};
