/*
 * Lets the user pick a directory from a volume list, a tree or a typed path, and returns it as
 * text. SetDir1Path is the central step: it selects the volume, narrows the tree to it, moves the
 * tree's current row and copies the resulting path into the text box. Choosing a volume, typing a
 * path and preparing a start directory all go through it. GetDirectory runs the sequence of
 * Prepare, exec and Result on a dialog that lives only for that call.
 */
#include "dialogs/GetDir.h"

#include "platform/FileSystem.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace murivista {

namespace {

// Compares whole path components by ending the prefix with a slash: "/mnt/data/a" lies under
// "/mnt/data", but "/mnt/database" does not. A directory that already ends in a slash, such as
// "/", is used as it is, because "//" would match nothing below it. The comparison is
// case-sensitive.
bool IsSameOrUnder(const QString& path, const QString& directory) {
    if (path == directory) {
        return true;
    }
    const QString prefix =
        directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    return path.startsWith(prefix);
}

// Shows one volume's tree: its root and what lies under it, plus the
// directories above the root that the view needs to reach it.
class DriveOnlyFilter final : public QSortFilterProxyModel {
public:
    void SetDrive(const QString& rootPath) {
        rootPath_ = rootPath;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& sourceParent) const override {
        const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
        const QString path = files->filePath(files->index(row, 0, sourceParent));
        // The second test keeps the ancestors. With the root "/mnt/usb", the rows "/" and "/mnt"
        // pass because the root lies under them, "/mnt/usb/a" passes the first test, and "/home"
        // fails both. Without the ancestors the proxy could not map the root at all.
        return IsSameOrUnder(path, rootPath_) || IsSameOrUnder(rootPath_, path);
    }

private:
    QString rootPath_ = QStringLiteral("/");
};

// Falls back to the system's root directory when no valid volume is found for the path, so callers
// get a root either way.
QString VolumeRootOf(const QString& path) {
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.rootPath() : QDir::rootPath();
}

} // namespace

// Unlike AcceptsTypedDirectory, this takes relative paths and a trailing separator. A path that
// does not exist fails isDir().
bool IsUsableStartDirectory(const QString& directory) {
    return !directory.isEmpty() && QFileInfo(directory).isDir();
}

bool AcceptsTypedDirectory(const QString& text) {
    // A relative path would mean something else once the program runs from
    // another working directory.
    return QDir::isAbsolutePath(text) && !text.endsWith(QLatin1Char('/')) &&
           !text.endsWith(QDir::separator()) && QFileInfo(text).isDir();
}

// Builds the models before the view and fills the volume list before connecting the signals. The
// final SetDir1Path gives the tree a current row, so Dir1Path has something to report even if
// Prepare gets no usable start.
GetDir::GetDir(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("GetDir", "Get Directory"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Drive1 = new QComboBox;
    Drive1->setObjectName(QStringLiteral("Drive1"));
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    driveOnly_ = new DriveOnlyFilter;
    driveOnly_->setParent(this);
    driveOnly_->setSourceModel(model_);
    driveOnly_->sort(0);
    Dir1 = new QTreeView;
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(driveOnly_);
    Dir1->setHeaderHidden(true);
    // Column 0 holds the names; the model's other columns are hidden so that the view reads as a
    // plain directory tree.
    for (int column = 1; column < model_->columnCount(); ++column) {
        Dir1->hideColumn(column);
    }
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->installEventFilter(this);
    Dir1->setAccessibleName(QCoreApplication::translate("GetDir", "Directories"));
    Text1->setAccessibleName(QCoreApplication::translate("GetDir", "Directory"));

    auto* Command1 = new QPushButton(QCoreApplication::translate("GetDir", "&Ok"));
    auto* Command2 = new QPushButton(QCoreApplication::translate("GetDir", "&Cancel"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(Command1, QDialogButtonBox::AcceptRole);
    buttons->addButton(Command2, QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    // Names the box for screen readers, which announce a box by its label.
    auto* driveLabel = new QLabel(QCoreApplication::translate("GetDir", "&Drive"));
    driveLabel->setBuddy(Drive1);
    layout->addWidget(driveLabel);
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);
    layout->addWidget(Text1);
    layout->addWidget(buttons);
    // Made default only once inside the dialog: the dialog then gives the
    // default back to Ok whenever the focus leaves Cancel.
    Command1->setDefault(true);
    setFixedSize(320, 380);

    FillDrives();
    // The activated signal comes only from the user's choice, so the setCurrentIndex call in
    // SelectDriveOf does not lead back into Drive1_Change.
    connect(Drive1, &QComboBox::activated, this, &GetDir::Drive1_Change);
    // The selection model belongs to the model set on the view, so this connection has to come
    // after setModel.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GetDir::Dir1_Change);
    connect(Command1, &QPushButton::clicked, this, &GetDir::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GetDir::Command2_Click);
    SetDir1Path(DefaultStartDirectory());
}

// Lists each valid, ready volume once by its root path, sorted. The path is stored as item data
// too, which is what findData and currentData work with.
void GetDir::FillDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath())) {
            roots.append(volume.rootPath());
        }
    }
    roots.sort();
    for (const QString& root : roots) {
        Drive1->addItem(root, root);
    }
}

void GetDir::SelectDriveOf(const QString& path) {
    const QString root = VolumeRootOf(path);
    int index = Drive1->findData(root);
    // A volume that was not listed, for instance because it was mounted after FillDrives ran, is
    // appended so that the box can show it.
    if (index < 0) {
        Drive1->addItem(root, root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    ShowDrive(root);
}

void GetDir::ShowDrive(const QString& rootPath) {
    // The filter must change first: a row that the old filter hides would map to an invalid proxy
    // index.
    static_cast<DriveOnlyFilter*>(driveOnly_)->SetDrive(rootPath);
    const QModelIndex root = model_->index(rootPath);
    // The view starts at the root's parent so that the volume's root is itself a visible row. For
    // a root without a parent, the invalid index shows the top level of the model.
    Dir1->setRootIndex(driveOnly_->mapFromSource(root.parent()));
    Dir1->expand(driveOnly_->mapFromSource(root));
}

QString GetDir::Dir1Path() const {
    const QModelIndex current = driveOnly_->mapToSource(Dir1->currentIndex());
    return current.isValid() ? model_->filePath(current) : Drive1->currentData().toString();
}

void GetDir::SetDir1Path(const QString& path) {
    SelectDriveOf(path);
    const QModelIndex index = driveOnly_->mapFromSource(model_->index(path));
    Dir1->setCurrentIndex(index);
    Dir1->scrollTo(index);
    // The selection signal fires only when the current row changes, so the text box is refreshed
    // here for a path that was already current.
    Dir1_Change();
}

// Clears the outcome of an earlier run, then moves to the start directory. If that is unusable,
// the tree stays where it is and the text box shows its path.
void GetDir::Prepare(const QString& startDirectory) {
    okPressed_ = false;
    capturedText_.clear();
    if (IsUsableStartDirectory(startDirectory)) {
        SetDir1Path(startDirectory);
    }
    Text1->setText(Dir1Path());
}

QString GetDir::Result(const QString& startDirectory) const {
    if (okPressed_) {
        return capturedText_;
    }
    return IsUsableStartDirectory(startDirectory) ? startDirectory : QString();
}

void GetDir::Drive1_Change() {
    SetDir1Path(Drive1->currentData().toString());
}

void GetDir::Dir1_Change() {
    Text1->setText(Dir1Path());
}

void GetDir::Text1_LostFocus() {
    const QString typed = Text1->text();
    // A refused text, such as "/home/" with its trailing slash or a relative path, is replaced by
    // the tree's path, so the box is not left with an unusable entry.
    if (AcceptsTypedDirectory(typed)) {
        SetDir1Path(typed);
        // The typed spelling stays the choice, even on another volume.
        Text1->setText(typed);
    } else {
        Text1->setText(Dir1Path());
    }
}

void GetDir::Command1_Click() {
    // Pressing Enter or a shortcut key can trigger Ok without the text box losing focus, so the
    // typed text is checked here before it is captured.
    Text1_LostFocus();
    okPressed_ = true;
    capturedText_ = Text1->text();
    accept();
}

void GetDir::Command2_Click() {
    reject();
}

// Only watches for the text box losing focus; the event is still passed on, so the box handles it
// as usual.
bool GetDir::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::FocusOut) {
        Text1_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

QString GetDirectory(const QString& startDirectory, QWidget* parent) {
    GetDir form(parent);
    form.Prepare(startDirectory);
    // The return value of exec is not needed: okPressed_ tells Result whether Ok closed the
    // dialog, and any other way of closing gives the start directory or empty text.
    form.exec();
    return form.Result(startDirectory);
}

} // namespace murivista
