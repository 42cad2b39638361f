/*
 * Creates the window's widgets and wires their signals to its handlers. BuildControls leads: menus
 * and toolbar come from the command tables, which must be filled beforehand, then the tree and
 * details pane go into a splitter, and the status bar follows. Only then is the window sized and
 * placed, because its size hints depend on the parts it holds.
 */
#include "dialogs/SaveAsIcon.h"
#include "engine/Program.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/widgets/CommandItems.h"
#include "platform/widgets/ImagingView.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/SharpTreeImages.h"
#include "window/core/OpeningSize.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace murivista {

namespace {

// The window's designed size, 7845 x 4065 twips; also its smallest.
constexpr QSize kDesignSize{523, 271};
// The tree's and the pane's designed widths, 2415 and 5055 twips.
constexpr int kTreeShare = 161;
// A pixel is 15 twips here: 5055 / 15 = 337. The two widths also serve as proportions, 161 to 337
// out of 498.
constexpr int kPaneShare = 337;
constexpr int kProgressWidth = 113;

} // namespace

void Frmmain::BuildControls() {
    setWindowTitle(QStringLiteral("Murivista"));
    // CustomizeWindowHint drops the default title bar buttons, so only the hints listed remain:
    // there is no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    BuildMenus();
    BuildToolbar();

    Tree = new LibraryTree(ImageList1, this);
    Tree->setObjectName(QStringLiteral("Tree"));
    // Takes a reference to the tree, so the tree has to exist first.
    sharpImages_ = new SharpTreeImages(ImageList1, *Tree, program_.Home());
    connect(Tree, &LibraryTree::NodeClicked, this, &Frmmain::Tree_NodeClick);
    Picture1 =
        new DetailsPane(program_,
                        {[this]() -> std::optional<QString> {
                             const std::optional<TreeNode> node = Tree->SelectedNode();
                             return node ? std::optional<QString>(node->key) : std::nullopt;
                         },
                         [this](const QImage& thumbnail) { SaveAsIcon(program_, thumbnail); }},
                        this);
    connect(&Picture1->Image1(), &ImagingControl::ProgressStatus, this,
            &Frmmain::Image1_ProgressStatus);
    // Starting a running timer restarts it, so several requests made before control returns to the
    // event loop end in a single refit.
    refit_.setSingleShot(true);
    refit_.setInterval(0);
    connect(&refit_, &QTimer::timeout, this, &Frmmain::RefitLargeView);
    Picture1->LargeView().installEventFilter(this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(Tree);
    splitter->addWidget(Picture1);
    // Stretch factors share out the space when the window is resized; the opening widths are set
    // by setSizes below.
    splitter->setStretchFactor(0, kTreeShare);
    splitter->setStretchFactor(1, kPaneShare);
    Tree->setMinimumWidth(kTreeShare);
    setCentralWidget(splitter);
    BuildStatusBar();

    // The larger value wins separately for width and height, so long translated captions can widen
    // the minimum but never shrink it below the design size.
    const QSize smallest = minimumSizeHint().expandedTo(kDesignSize);
    setMinimumSize(smallest);
    // Opened on the primary screen, at a size that suits it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size =
        screen ? OpeningSize(screen->availableGeometry().size(), sizeHint().expandedTo(smallest))
               : sizeHint().expandedTo(smallest);
    resize(size);
    // Splits the width in the designed proportion: at 996 pixels the tree gets 161 * 996 / 498 =
    // 322 and the pane 674.
    splitter->setSizes({kTreeShare * size.width() / (kTreeShare + kPaneShare),
                        kPaneShare * size.width() / (kTreeShare + kPaneShare)});
    if (screen) {
        // Needs the final size, since rect() is the window's own area: subtracting its centre
        // turns the screen's centre into a top left corner.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void Frmmain::BuildMenus() {
    for (const WindowMenu& row : menuRows_) {
        QMenu* menu = menuBar()->addMenu(row.caption);
        menu->setObjectName(row.name);
        menus_[row.name] = menu;
        for (const CommandEntry<Command>& entry : row.items) {
            QAction* item = AddCommandItem(*menu, entry);
            if (entry.command) {
                // Keeps a pointer into menuRows_, so that table must not be changed or reallocated
                // while the menu items are in use. The same holds for buttons_ and toolbarRows_.
                const CommandItem made{item, &entry};
                menuItems_.push_back(made);
                ConnectChosen(*item, [this, made] { RunMenuItem(made); });
            }
        }
    }
    // Runs the handler each time the Edit menu is about to open. at() throws if no row bears this
    // name.
    connect(menus_.at(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this,
            &Frmmain::mnuEdit_Click);
}

void Frmmain::BuildToolbar() {
    // A bare window manager has no icon theme of its own. The theme itself is
    // switched: a fallback set after the first icon lookup is never consulted.
    if (QIcon::themeName() == QLatin1String("hicolor")) {
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // Without this a right click would reach the main window's own menu, from which the toolbar
    // can be hidden.
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const CommandEntry<Command>& entry : toolbarRows_) {
        QAction* button = AddCommandItem(*Toolbar1, entry);
        if (entry.command) {
            buttons_.push_back({button, &entry});
            const QString key = entry.name;
            // Passes the key rather than calling the row's handler, so that clicks go through the
            // lookup in Toolbar1_ButtonClick.
            ConnectChosen(*button, [this, key] { Toolbar1_ButtonClick(key); });
        }
    }
}

void Frmmain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    panel1_ = new QLabel(bar);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    // Stretch 1 gives the text panel the width left over by the permanent widgets, which sit at
    // the right.
    bar->addWidget(panel1_, 1);
    Cancel = new QPushButton(QCoreApplication::translate("Frmmain", "Cancel"), bar);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // Starts disabled and hidden. Without a focus policy of its own, a click on it leaves the
    // keyboard focus where it was.
    Cancel->setEnabled(false);
    Cancel->setVisible(false);
    Cancel->setFocusPolicy(Qt::NoFocus);
    connect(Cancel, &QPushButton::clicked, this, &Frmmain::Cancel_Click);
    bar->addPermanentWidget(Cancel);
    ProgressBar1 = new QProgressBar(bar);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedWidth(kProgressWidth);
    bar->addPermanentWidget(ProgressBar1);
}

} // namespace murivista
