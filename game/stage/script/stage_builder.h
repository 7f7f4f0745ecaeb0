#pragma once

#include "game/stage/script/script.h"
#include "game/stage/stage_definition.h"

#include <span>

/// Sets up one area. It is a light handle, good for as long as its `StageBuilder`.
class AreaBuilder {
public:
    AreaBuilder(StageBuilder& stage, _sm_stage_data_tbl& area) : stage_(&stage), area_(&area) {}

    /// The area's script. Each call goes on at 0 percent.
    Script script() const;

    /// Has the scenery throw shadows, besides receiving them.
    AreaBuilder& castsShadows();
    /// Takes the land and the course of another part.
    AreaBuilder& shapedLike(const std::string& part);

    /// Has the ordinary way out lead to `area`, not to the area that is added next: to an earlier
    /// one, or to this one, for a loop.
    AreaBuilder& leadsTo(const AreaBuilder& area);
    /// Gives an area of a loop its second way out. The ride keeps the course that it is on, so that
    /// way needs a `course` file of its own only if the area beyond joins on elsewhere.
    AreaBuilder& exitsTo(const AreaBuilder& area, const std::string& course = {});

    /// Pictures that stand in for the area while it is just too far ahead, or behind, to be drawn.
    AreaBuilder& seenFromAfar(LodQuad entry);
    AreaBuilder& seenLookingBack(LodQuad exit);

private:
    StageBuilder* stage_;
    _sm_stage_data_tbl* area_;
};

/// Describes a stage; "docs/data.md" says which files go with it.
///
///     stage.preloadAll(kPreloadStage1, {"stage1:"});
///     stage.area("parts01a_01").castsShadows().script()
///         .speed(120, 60)
///         .at(40).stop(45)
///         .spawn({.kind = kEnemySpider, .count = 3}, "__nrm__ambush")
///         .waitUntilCleared()
///         .speed(120, 60);
///
/// Mistakes are console errors, and the call is ignored as far as it can be.
class StageBuilder {
public:
    StageBuilder(int32_t stage, StageDefinition& definition)
        : stage_(stage), definition_(definition) {}

    /// Adds an area. The one before it leads there, unless it has been told otherwise.
    AreaBuilder area(const std::string& part);

    /// The data id under which enemies of a kind find the points whose names contain `key`. It is
    /// the next free one, unless the same key and value have one already.
    int32_t key(EnemyKind kind, const std::string& key, int32_t value = -1);
    /// Gives a key the very data id, from 1, that an enemy's code asks for.
    void keyAt(EnemyKind kind, int32_t dataId, const std::string& key, int32_t value = -1);

    /// Adds files to a preload event. Each name must be part of exactly one bank file's.
    void preload(int32_t event, std::initializer_list<const char*> names);
    /// Adds every file whose name contains a pattern: "stage1:" for a bank, or a folder.
    void preloadAll(int32_t event, std::initializer_list<const char*> patterns);
    /// Adds the land and the course of each part.
    void preloadParts(int32_t event, std::span<const char* const> parts);

    // What the areas' files are called, by the ends of their paths.
    static std::string sceneFile(int32_t stage);
    static std::string landFile(int32_t stage, const std::string& part);
    static std::string courseFile(int32_t stage, const std::string& part);
    static std::string arrangementFile(int32_t stage);

    int32_t number() const { return stage_; }

    /// The music that the script last asked for, in the order written: the stage's own until then.
    ScriptedMusic music() const { return music_; }
    void setMusic(ScriptedMusic music) { music_ = music; }

private:
    void addPreload(int32_t event, std::string pattern, bool all);

    int32_t stage_;
    StageDefinition& definition_;
    ScriptedMusic music_ = ScriptedMusic::Stage;
};
