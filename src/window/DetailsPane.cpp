/*
 * Shows the selected picture in a large view and as a thumbnail, with its details, sound file and
 * style, and lets the user change the last two. The controls start disabled, ShowStyle and
 * ShowSound enable them for a picture, and Clear disables them again. A chosen style is saved with
 * the library at once, whereas a changed sound only sets unsavedEdits_. The hooks tell which
 * picture is selected and save a thumbnail as an icon. Sharp thumbnails arrive later and are shown
 * only if the view has not moved on.
 */
#include "window/DetailsPane.h"

#include "engine/Program.h"
#include "library/LibraryFile.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "platform/widgets/ImagingView.h"
#include "render/FixedPictureDrawing.h"
#include "render/SharpThumbnails.h"
#include "window/SharpThumbnailView.h"
#include "window/SoundChoice.h"
#include "window/core/DetailsText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <array>

namespace murivista {

namespace {

// The large view keeps the proportions it was designed with (177 x 185),
// so that fitting a picture to it keeps the picture's own proportions.
class DesignAspectBox final : public QWidget {
public:
    // Takes over the child as its own, so the box also deletes it. The child gets no layout,
    // because resizeEvent places it.
    DesignAspectBox(QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
        child_->setParent(this);
        setMinimumSize(kDesignSize);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return kDesignSize; }

protected:
    // Takes the largest area of the design's proportions that fits, centred across and set at the
    // top. A box of 400 by 370 gives the child 354 by 370 at x 23, y 0.
    void resizeEvent(QResizeEvent* event) override {
        const QSize fitted = kDesignSize.scaled(event->size(), Qt::KeepAspectRatio);
        child_->setGeometry(QRect(QPoint((width() - fitted.width()) / 2, 0), fitted));
    }

private:
    static constexpr QSize kDesignSize{177, 185};
    QWidget* child_;
};

constexpr QSize kThumbnailBox{34, 34};
constexpr int kDetailLines = 3;
// The position in this list is the number stored as a picture's style: 2 is "Stretched To Fit".
// Combo1_Click stores the index and ShowStyle selects by it, so changing the order would give
// stored pictures another style.
constexpr std::array<const char*, 4> kStyleNames = {
    QT_TRANSLATE_NOOP("DetailsPane", "Centred On Screen"),
    QT_TRANSLATE_NOOP("DetailsPane", "Tiled On Screen"),
    QT_TRANSLATE_NOOP("DetailsPane", "Stretched To Fit"),
    QT_TRANSLATE_NOOP("DetailsPane", "Scale To Fit")};

QLabel* NewLabel(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Disabled from the start, because there is no picture yet for a button to act on.
QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    return button;
}

} // namespace

DetailsPane::DetailsPane(Program& program, Hooks hooks, QWidget* parent)
    : QWidget(parent), program_(program), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Picture1"));
    BuildControls();
}

void DetailsPane::BuildControls() {
    Frame1 = new QGroupBox(QCoreApplication::translate("DetailsPane", "Wallpaper"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The pane is its parent only until DesignAspectBox takes it over further down.
    Image1_ = new ImagingView(this);
    Image1_->setObjectName(QStringLiteral("Image1"));

    auto* column = new QVBoxLayout;
    column->addWidget(BuildDetailsFrame());
    // Has to exist before BuildSoundRow, which passes it on to NameSoundControls.
    Label2 = NewLabel("Label2", QCoreApplication::translate("DetailsPane", "Sound File"), Frame1);
    column->addWidget(Label2);
    column->addWidget(BuildSoundRow());
    Label3 =
        NewLabel("Label3", QCoreApplication::translate("DetailsPane", "Wallpaper Style"), Frame1);
    column->addWidget(Label3);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label3->setBuddy(Combo1);
    for (const char* name : kStyleNames) {
        Combo1->addItem(QCoreApplication::translate("DetailsPane", name));
    }
    Combo1->setEnabled(false);
    Combo1->installEventFilter(this);
    // This signal comes only when the user chooses an entry. ShowStyle sets the index in code,
    // which does not emit it, so showing a picture does not write its style and save the library.
    connect(Combo1, &QComboBox::activated, this, &DetailsPane::Combo1_Click);
    column->addWidget(Combo1);
    column->addStretch();

    auto* frameLayout = new QHBoxLayout(Frame1);
    // The picture gets all the extra width and the column keeps the width it needs.
    frameLayout->addWidget(new DesignAspectBox(Image1_, Frame1), 1);
    frameLayout->addLayout(column, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Frame1);
}

QGroupBox* DetailsPane::BuildDetailsFrame() {
    Frame2 = new QGroupBox(QCoreApplication::translate("DetailsPane", "File Details"), Frame1);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Picture2_ = new SharpThumbnailView(Frame2);
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    Picture2_->setFixedSize(kThumbnailBox);
    Label4 =
        NewLabel("Label4", QCoreApplication::translate("DetailsPane", "Thumbnail Image"), Frame2);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setWordWrap(true);
    Command3 =
        NewButton("Command3", QCoreApplication::translate("DetailsPane", "Save As Icon"), Frame2);
    connect(Command3, &QPushButton::clicked, this, &DetailsPane::Command3_Click);
    Label1 = NewLabel("Label1", QString(), Frame2);
    // Fixed pitch, so that the values line up.
    Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Reserves the height of three lines, so that the controls below do not jump when the text is
    // empty.
    Label1->setMinimumHeight(Label1->fontMetrics().lineSpacing() * kDetailLines);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QGridLayout(Frame2);
    layout->addWidget(Picture2_, 0, 0);
    layout->addWidget(Label4, 0, 1);
    layout->addWidget(Command3, 1, 0, 1, 2);
    layout->addWidget(Label1, 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return Frame2;
}

QWidget* DetailsPane::BuildSoundRow() {
    auto* row = new QWidget(Frame1);
    Text1 = new QLineEdit(row);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The user cannot type here. The text comes from a chosen or stored file, and the event filter
    // lets Backspace and Delete remove it.
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    Text1->installEventFilter(this);
    // Emitted for text set in code too, so the play button follows each change of the text.
    connect(Text1, &QLineEdit::textChanged, this, &DetailsPane::Text1_Change);
    Command1 = NewButton("Command1", QStringLiteral("..."), row);
    connect(Command1, &QPushButton::clicked, this, &DetailsPane::Command1_Click);
    Command2 = NewButton("Command2", QStringLiteral(">"), row);
    connect(Command2, &QPushButton::clicked, this, &DetailsPane::Command2_Click);
    NameSoundControls(*Label2, *Text1, *Command1, *Command2);
    // Both buttons take the width of the wider caption plus 14 pixels, so they come out equal.
    for (QPushButton* button : {Command1, Command2}) {
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 14);
    }
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Text1, 1);
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    return row;
}

ImagingControl& DetailsPane::Image1() {
    return Image1_->control();
}

ImagingControl& DetailsPane::Picture2() {
    return Picture2_->control();
}

// Only the display is emptied. The picture in the library keeps its sound and style.
void DetailsPane::Clear() {
    Image1().SetPicture(QImage());
    Picture2().SetPicture(QImage());
    for (QWidget* control :
         std::initializer_list<QWidget*>{Combo1, Text1, Command1, Command2, Command3}) {
        control->setEnabled(false);
    }
    Label1->clear();
    // Emptying the text may run Text1_Change, which leaves Command2 disabled, as an empty name
    // cannot be played.
    Text1->clear();
}

// Replaces the ordinary thumbnail by a finer one where the screen has use for it. The placeholder
// is drawn at once, while a real picture is requested and shown when it is ready.
void DetailsPane::SharpenThumbnail(const QString& picturePath) {
    const qreal ratio = Picture2_->devicePixelRatioF();
    const int side = SharpThumbnailSide(ratio);
    if (side == 0) {
        return;
    }
    // No path means that the placeholder is on show, so the same placeholder is drawn at the finer
    // size.
    if (picturePath.isEmpty()) {
        QImage drawn = SharpFixedPicture(program_.Home(), FixedPicture::NoThumbnail, side);
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            Picture2_->ShowSharp(drawn);
        }
        return;
    }
    // The view may have been given another picture before the sharp one is ready. The generation
    // noted here then differs and the late result is dropped.
    const quint64 generation = Picture2_->Generation();
    RequestSharpThumbnail(*Picture2_, picturePath, side,
                          [view = Picture2_, generation, ratio](QImage sharp) {
                              if (view->Generation() == generation) {
                                  sharp.setDevicePixelRatio(ratio);
                                  view->ShowSharp(sharp);
                              }
                          });
}

void DetailsPane::SetDetails(const QString& text) {
    Label1->setText(text);
}

QString DetailsPane::Details() const {
    return Label1->text();
}

// A number outside the list selects no entry: 3 shows "Scale To Fit", while 4 or -1 leaves the box
// blank. The icon button is enabled in either case.
void DetailsPane::ShowStyle(qint16 style) {
    Command3->setEnabled(true);
    Combo1->setEnabled(true);
    Combo1->setCurrentIndex(style >= 0 && style < static_cast<int>(kStyleNames.size()) ? style
                                                                                       : -1);
}

// May change the picture it is given: a sound file that no longer exists is removed from the
// entry.
void DetailsPane::ShowSound(Picture& picture) {
    // With sounds switched off the row stays as it was, which after Clear means empty and
    // disabled.
    if (!program_.settings().PlaySounds) {
        return;
    }
    Text1->setEnabled(true);
    Command1->setEnabled(true);
    if (IsOrdinaryFile(picture.SoundFile)) {
        Text1->setText(picture.SoundFile);
    } else {
        Text1->clear();
        // Marks an edit only if there was a name to remove, so looking at a picture without a
        // sound does not count as one.
        if (!picture.SoundFile.isEmpty()) {
            picture.SoundFile.clear();
            unsavedEdits_ = true;
        }
        Command2->setEnabled(false);
    }
    // Called directly as well, because setting the text that is already there emits no signal, and
    // the play button must still be checked against the disk.
    Text1_Change();
}

// The selected key is compared with the picture names in all folders, and the search goes on after
// a match, so each entry of that name gets the style.
void DetailsPane::Combo1_Click(int index) {
    const std::optional<QString> key = hooks_.selectedNodeKey();
    if (!key || index < 0) {
        return;
    }
    Library& library = program_.library();
    // Folders and pictures count from 1, so both loops include the last number.
    for (int i = 1; i <= library.FolderCount(); ++i) {
        Folder& folder = library.FolderAt(static_cast<qint16>(i));
        for (int j = 1; j <= folder.PictureCount(); ++j) {
            if (folder.Pictures[j].Name == *key) {
                folder.Pictures[j].Style = static_cast<qint16>(index);
            }
        }
    }
    SaveLibrary(program_);
}

void DetailsPane::Command1_Click() {
    const std::optional<QString> chosen = ChooseSoundFile(program_);
    // Nothing chosen leaves the present sound as it is.
    if (!chosen) {
        return;
    }
    // Setting the text also updates the play button through textChanged. The library is given the
    // trimmed name.
    Text1->setText(*chosen);
    SetSelectedSound(Text1->text().trimmed());
}

// Trimmed just as in Text1_Change, so the file played is the one whose existence enabled the
// button.
void DetailsPane::Command2_Click() {
    program_.sound().PlaySoundAsync(Text1->text().trimmed());
}

void DetailsPane::Command3_Click() {
    QImage thumbnail;
    try {
        // Throws ImagingError if the picture cannot be decoded. An empty image is possible too and
        // is caught by the check below, so the hook gets only a real picture.
        thumbnail = Picture2().Bitmap();
    } catch (const ImagingError&) {
        return; // a thumbnail that cannot be decoded has nothing to save
    }
    if (!thumbnail.isNull()) {
        hooks_.saveAsIcon(thumbnail);
    }
}

void DetailsPane::Text1_Change() {
    const QString file = Text1->text().trimmed();
    // The disk is asked at each change of the text, so the button is offered only for a file found
    // at that moment.
    Command2->setEnabled(!file.isEmpty() && IsOrdinaryFile(file));
}

// ShowSound enables Command1 and Clear disables it, so it tells whether there is a sound to edit.
// Without this check a key could drop the sound of a picture while sounds are switched off.
void DetailsPane::Text1_KeyUp(int key) {
    if (!Command1->isEnabled() || (key != Qt::Key_Backspace && key != Qt::Key_Delete)) {
        return;
    }
    Text1->clear();
    // The text box alone does not change the library, so the selected picture's entry is emptied
    // separately.
    SetSelectedSound(QString());
}

// The key release on Text1 is acted on and then handed on as usual, while a printable key pressed
// on Combo1 is swallowed.
bool DetailsPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyRelease) {
        Text1_KeyUp(static_cast<QKeyEvent*>(event)->key());
    }
    // The style list changes only by choosing an entry: typed characters
    // would pick one by its first letter.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without printable text, such as the arrows, Tab and Enter, still reach the list, so
        // it stays usable from the keyboard.
        return !text.isEmpty() && text.at(0).isPrint();
    }
    return QWidget::eventFilter(watched, event);
}

// Goes from the key to its folder and then to the slot, where 0 means not found and leads to a
// null pointer. The pointer leads into the library's own list, so use it at once and do not keep
// it across changes to the library.
Picture* DetailsPane::SelectedPicture() {
    Library& library = program_.library();
    const QString& key = library.SelectedKey();
    const qint16 folder = library.FindFolder(library.FolderOfPicture(key));
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(key, folder);
    return slot == 0 ? nullptr : &library.FolderAt(folder).Pictures[slot];
}

void DetailsPane::SetSelectedSound(const QString& file) {
    // With no picture selected nothing is stored and no unsaved edit is noted.
    if (Picture* picture = SelectedPicture()) {
        picture->SoundFile = file;
        unsavedEdits_ = true;
    }
}

} // namespace murivista
