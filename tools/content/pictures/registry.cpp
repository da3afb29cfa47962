/*
 * Gathers the picture sheets of the separate drawing groups into one SheetList. RegisterAllSheets
 * passes the caller's list by reference through one adder after another, so they all work on the
 * same object and nothing is returned.
 */
#include "pictures/chip_sheets.h"
#include "pictures/front_sheets.h"
#include "pictures/sheet.h"
#include "pictures/story_sheets.h"
#include "pictures/ui_sheets.h"

// These adders are declared here by hand, so a signature that drifts from its definition shows up
// at link time. A new group needs a call below too; a declaration alone compiles but adds nothing.
void AddTankSheets(SheetList& out);
void AddShotSheets(SheetList& out);
void AddEffectSheets(SheetList& out);
void AddWreckSheets(SheetList& out);
void AddEnemyTankSheets(SheetList& out);
void AddEnemyVehicleSheets(SheetList& out);
void AddEnemyBunkerSheets(SheetList& out);
void AddEnemyFortressSheets(SheetList& out);
void AddEnemyObjectSheets(SheetList& out);
void AddPartSheets(SheetList& out);
void AddBulletSheets(SheetList& out);
void AddSaveScreenSheets(SheetList& out);
void AddGameEndSheets(SheetList& out);
void AddBossStage4Sheets(SheetList& out);
void AddBossStage8Sheets(SheetList& out);
void AddBossStage12Sheets(SheetList& out);
void AddBossStage16Sheets(SheetList& out);
void AddBossStage20Sheets(SheetList& out);
void AddBossStage24SkySheets(SheetList& out);
void AddBossStage24GroundSheets(SheetList& out);
void AddStage9Sheets(SheetList& out);
void AddStage15Sheets(SheetList& out);
void AddStage17Sheets(SheetList& out);
void AddStage21Sheets(SheetList& out);
void AddIconSheets(SheetList& out);

// Each picture group adds its sheets; keep one line per group.
void RegisterAllSheets(SheetList& out) {
    AddGlyphSheets(out);
    AddFaceSheets(out);
    AddStatusSheets(out);
    AddHudSheets(out);
    AddMessageSheets(out);
    // Appends a single 640 x 480 sheet, result.bmp, behind whatever the list already holds.
    AddResultSheet(out);
    AddTankSheets(out);
    AddShotSheets(out);
    AddEffectSheets(out);
    AddWreckSheets(out);
    AddEnemyTankSheets(out);
    AddEnemyVehicleSheets(out);
    AddEnemyBunkerSheets(out);
    AddEnemyFortressSheets(out);
    AddEnemyObjectSheets(out);
    AddPartSheets(out);
    AddBulletSheets(out);
    AddBossStage4Sheets(out);
    AddBossStage8Sheets(out);
    AddBossStage12Sheets(out);
    AddBossStage16Sheets(out);
    AddBossStage20Sheets(out);
    AddBossStage24SkySheets(out);
    AddBossStage24GroundSheets(out);
    AddStage9Sheets(out);
    AddStage15Sheets(out);
    AddStage17Sheets(out);
    AddStage21Sheets(out);
    AddChipSheets(out);
    // Appends five sheets in a fixed order: the slot board, the up and down arrows, the save
    // prompt's box, and dialog.png, the museum's detail window, which therefore does not come from
    // AddMuseumSheets.
    AddSaveScreenSheets(out);
    AddGameEndSheets(out);
    AddConversationSheets(out);
    AddConversationBackgrounds(out);
    AddCrewSelectSheets(out);
    AddCustomizeSheets(out);
    AddTitleSheets(out);
    AddDemoSheets(out);
    AddMuseumSheets(out);
    AddIconSheets(out);
}
