/*
 * Reads the word list of the current lesson from its JSON config when a script asks for it, and
 * keeps it in a script object that outlives the scene. Scripts reach that object through the
 * static Instance.
 */
#include "lessons/chinese/level_config_manage.h"

#include "engine/assets/text_asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "loading/caches/resources_util.h"

namespace pomari::lessons {
namespace {

const Registration<LevelConfigManage, SceneScript> kRegistration("LevelConfigManage");

}  // namespace

void LevelConfigManage::Describe(Type<LevelConfigManage>& type) {
    type.Variable("Instance", &Instance)
        .Field("Scene_num", &LevelConfigManage::Scene_num)
        .Field("Level_index", &LevelConfigManage::Level_index)
        .Field("ReadList", &LevelConfigManage::ReadList)
        .Method("Read_Config", &LevelConfigManage::Read_Config);
}

void LevelConfigManage::OnCreate() {
    Instance = this;
    Owner().KeepAcrossScenes();
    Scene_num = 1;
    Level_index = ChineseSceneHelper::LevelId;
    log::Info("Level_index: {}", Level_index);
    log::Info("ChineseIndex: {}", ChineseSceneHelper::ChineseIndex);
}

void LevelConfigManage::Read_Config() {
    // Taken again, since the object stays alive while the lesson may change after its creation.
    Level_index = ChineseSceneHelper::LevelId;
    // Cleared before the load, so a failure can't leave the words of an earlier lesson.
    ReadList.clear();
    Guard([this] {
        const auto file = loading::ResourcesUtil::Load<TextAsset>(Format("Config/{}/config.txt", Level_index));
        // "words" is one text with commas between the entries: "a,b" gives two.
        if (file) ReadList = Split(ParseJson(file->text).at("words").get<std::string>(), ',');
    });
}

}  // namespace pomari::lessons
