#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

namespace murivista {

class Program;
struct Picture;

// What the generic change dialog asks of the library window.
struct MultiSelectHost {
    // Reads the library file again, first writing what the window has not
    // written yet; the window's tree keeps its thumbnails. True when the
    // file holds other pictures than the tree shows.
    std::function<bool()> readLibrary;
    // Writes the library file; false when it was not written.
    std::function<bool()> writeLibrary;
    // Builds the tree anew from the library file.
    std::function<void()> rebuildTree;
};

// The generic change dialog: style, sound or deletion for several pictures
// of one folder at once. Every change is written to the library file at
// once and the file read back; the list then shows the folder as read.
class MultiSelect final : public QDialog {
    Q_OBJECT
public:
    MultiSelect(Program& program, MultiSelectHost host, QWidget* parent = nullptr);

    void Form_Load();
    void LoadIntoList(qint16 folderSlot);
    void Slider1_Change(int value);
    void List1_Click();
    void Combo1_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text1_Change();
    void Text1_KeyUp(int key);

    bool ListChanged() const { return ListChanged_; }
    QSlider& Slider() { return *Slider1; }
    QListWidget& List() { return *List1; }
    QString FolderLabel() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void Form_Unload();
    void ShowFolder(qint16 folderSlot);
    void SetControlsEnabled(bool sound, bool play, bool text, bool style, bool remove);
    // The picture an entry of the list stands for, when the table still
    // holds it in that slot.
    Picture* PictureOfRow(int row);
    QList<int> SelectedRows() const;
    void ChangeSelected(const std::function<void(Picture&)>& change);
    void WriteAndReadBack();

    Program& program_;
    MultiSelectHost host_;
    bool ListChanged_ = false;
    bool treeStale_ = false;
    qint16 folderSlot_ = 0;
    bool filling_ = false;

    QSlider* Slider1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
};

} // namespace murivista
