/*
 * Ties an enemy to its modules and runs both through a frame. Setting up links the two, copies the
 * kind's row of the parameter table into the modules and enters the enemy in the manager's list. A
 * frame then alternates between the enemy's hooks and the modules in a fixed order: module upkeep,
 * AI and action, sequence and motion, transform, then the post steps. Steps that need a scene
 * object are skipped while there is none.
 */
#include "game/enemy/enemy_modules.h"

#include "game/core/console.h"
#include "game/enemy/enemy_manager.h"

namespace {

/// The spiders share models that are not at their size.
float bodyScaleOf(EnemyKind kind) {
    switch (kind) {
    case kEnemySpider:
        return 1.6f;
    case kEnemySpider360:
    case kEnemySpider360p:
    case kEnemySpider360amenbo:
        return 0.7f;
    default:
        return 1;
    }
}

} // namespace

// `enemy_` is bound after the modules, so they are handed the pointer itself.
HVZEnemyModules::HVZEnemyModules(HVZEnemyBase* enemy)
    : life(enemy), attack(enemy), move(enemy), sound(enemy), camera(enemy), so(enemy), body(enemy),
      score(enemy), enemy_(*enemy) {}

HVZEnemyModules::~HVZEnemyModules() {
    // Ending an attack reaches into the other modules, so it cannot wait for their destruction.
    attack.init();
    enemy_.terminate();
    // The enemy outlives this object, so its pointer back must not be left dangling.
    enemy_.modules_ = nullptr;
}

// Links the enemy to its modules, then checks that its task ID leads back to the same object. A
// mismatch is only reported.
void HVZEnemyModules::init() {
    enemy_.modules_ = this;
    if (_sIdManager::getAs<HVZEnemyBase>(enemy_.getTaskID()) != &enemy_)
        g_dbgConsole.errPrintf("HVZEnemyModule::Illegal Task ID 0x%08x\n", enemy_.getTaskID());
}

void HVZEnemyModules::initCharacter(EnemyKind kind) {
    const HVZEnemyParam& row = HVZEnemyParamTbl.at(kind);
    param = {kind, &row};
    life.initCharacter(row);
    attack.damage = row.attackDamage;
    camera.weight = so.cullRadius = row.radius;
    // The two scales multiply: at a manager's scale of 2, a kEnemySpider gets 3.2.
    so.setScaleVector(gEnemyManager_getScale() * bodyScaleOf(kind));
    score.score = row.score;
    // The collision module must have been set by now, or the checker is not given its own module.
    if (collision)
        checker.m_pOwnModule = &collision->getGridModule();
    if (g_pEnemyManager)
        enemy_.serial_ = g_pEnemyManager->initEnemy(&enemy_);
    enemy_.underWater_.reset();
}

void HVZEnemyModules::calc() {
    enemy_.ebProcessPrevFunc();
    calcModules();
    enemy_.ebProcessAIFunc();
    enemy_.ebProcessActionFunc();
    so.processAction();
    enemy_.ebProcessSequenceFunc();
    if (so.hasSceneObject()) {
        so.processSequence();
        so.processMotion();
    }
    enemy_.ebProcessMotionFunc();
    so.processAnimOptionData();
    processTransform();
    if (enemy_.checksWater)
        enemy_.ebProcessCheckWaterSurface();
    move.processPost();
    if (so.hasSceneObject())
        so.processPost();
    enemy_.ebProcessPostFunc();
}

void HVZEnemyModules::calcModules() {
    camera.calc();
    attack.calc();
    sound.calc();
    body.calc();
    so.processColor();
    if (collision)
        collision->calc();
    life.calc();
    // True only on the first frame, so the appearance sound is requested once.
    if (!std::exchange(hasAppeared_, true))
        sound.requestSE(HVZEnemySoundModule::SE_APPEAR);
}

void HVZEnemyModules::processTransform() {
    enemy_.ebProcessTransformPreFunc();
    // The move module goes before the tree update, and the enemy's own hooks go round both.
    move.processTransform();
    if (so.hasSceneObject())
        so.updateTree();
    enemy_.ebProcessTransformPostFunc();
}

void HVZEnemyModules::draw() {
    if (enemy_.drawEnabled)
        drawModules();
}

void HVZEnemyModules::drawModules() {
    // A model that is still being set up has no sequence yet.
    if (so.getCurrentSequence() != HVZEnemySOModule::kNone)
        so.draw();
}
