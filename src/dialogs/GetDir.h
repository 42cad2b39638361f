#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QSortFilterProxyModel;
class QTreeView;

namespace murivista {

// The directory picker: the machine's volumes as "drives", the directory
// tree of the chosen one, and a box where the user may type a path.
class GetDir final : public QDialog {
    Q_OBJECT
public:
    explicit GetDir(QWidget* parent = nullptr);

    // Starts the lists at `startDirectory` when it is usable.
    void Prepare(const QString& startDirectory);
    // The typed or browsed choice after Ok; otherwise the start when usable,
    // else empty text.
    QString Result(const QString& startDirectory) const;

    QString Dir1Path() const;
    void SetDir1Path(const QString& path);

    void Drive1_Change();
    void Dir1_Change();
    void Text1_LostFocus();
    void Command1_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillDrives();
    void ShowDrive(const QString& rootPath);
    void SelectDriveOf(const QString& path);

    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QFileSystemModel* model_ = nullptr;
    QSortFilterProxyModel* driveOnly_ = nullptr;
    bool okPressed_ = false;
    QString capturedText_;
};

// A directory that the picker may start in: not empty, and existing.
bool IsUsableStartDirectory(const QString& directory);

// A typed path the picker takes: an existing directory, written out in full,
// that does not end with a separator.
bool AcceptsTypedDirectory(const QString& text);

// Shows the picker modally and returns the chosen directory as text.
QString GetDirectory(const QString& startDirectory, QWidget* parent = nullptr);

} // namespace murivista
