#pragma once

#include "scenes/editor/ListedStep.h"
#include "scenes/editor/RecordingMode.h"
#include "scenes/panel/EditorPanel.h"
#include "shell/services/LangElem.h"

namespace lumo {

class RowTools;
class StepList;
class myDisplayDelay;
class myLabelScene;
class myLineScene_V2;
class mySceneFunction;

/// The scene editor: lists the steps of one scene, and lets the user shift, delete, record, test and save them.
/// It holds on to its own scene, whatever else becomes `Globals.SceneFunction` meanwhile.
class myCmdScene : public EditorPanel, public LangElem {
public:
    /// For a page of this size. Inside another editor it belongs at x 0 and scale 1.
    myCmdScene(double w, double h);
    ~myCmdScene() override;

    /// Loads the scene of that identifier from the services of `Globals.Scene_Type`; `open` fades the editor in.
    void initCmd(const QString& name, const QString& sceneID, bool open = true);
    /// Fades out. A test run goes on.
    void f_close();
    /// Stops a test run, drops the rows and closes at once.
    void removeElem();
    void setText() override;

    /// Cancel has started the fade-out.
    CallbackSlot<> f_closed;
    /// For the owner to fill. The editor does not call it: saving a scene must not save anything else.
    CallbackSlot<> f_onSaved;

    QString ID;

private:
    void addColumnTitles();
    void wireButtons();
    void loadScene();

    void dropRows();
    void buildList();
    std::optional<size_t> selectedIndex() const;
    void tapRow(const myLineScene_V2* row);
    void changeDelay(int direction);
    void deleteStep();

    void togglePlay();
    void showTick(int tick, std::optional<int> n);
    void showIdle();
    void stopTest();

    void pressAdd();
    void endRecording();
    void clearScene();
    void save();
    void cancel();

    myLabelScene& title_;
    StepList& list_;
    myBtnCommand& btnAdd;
    myBtnCommand& btnClear;
    myBtnCommand& btnPlay;
    myBtnCommand& btnSave;
    myBtnCommand& btnCancel;
    myDisplayDelay& playTime_;
    RowTools& tools_;
    std::vector<Text*> columnTitles_;

    std::shared_ptr<mySceneFunction> scene_;
    std::vector<ListedStep> cmdList;
    std::optional<StepKey> selected_;
    RecordingMode recording_;
    /// A recording has taken the user through other pages since the last Cancel.
    bool modification = false;
};

} // namespace lumo
