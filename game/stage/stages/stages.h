#pragma once

class StageBuilder;

// Each stage describes its areas, their scripts and its preloads in a folder of its own.
void describeStage0(StageBuilder& stage);
void describeStage1(StageBuilder& stage);
void describeStage2(StageBuilder& stage);
void describeStage3(StageBuilder& stage);
void describeStage5(StageBuilder& stage);
void describeStage6(StageBuilder& stage);
