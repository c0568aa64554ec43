// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sdSearchForm.h"

#include "market/search.h"
#include "ui/GameSession.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/map_widgets.h"
#include "ui/shown_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zt {

namespace {

// A caption of the results after a sample of the box the main map draws around those galaxies,
// a legend that reads without its colour.
QLayout* sampledCaption(const char* sampleName, const QColor& colour, BoxMark mark,
                        QLabel* caption) {
    constexpr int kLine = 2; // as thick as the map's boxes
    // The sample takes the caption's parent, so both belong to this form. The returned row has no
    // parent until the grid adopts it with addLayout.
    auto* sample = new Outline(colour, kLine, caption->parentWidget());
    sample->setObjectName(QString::fromLatin1(sampleName));
    sample->setMark(mark);
    // The sample is a square two lines of the caption's font high, so it grows with the text size.
    const int side = linesHigh(caption, 2);
    sample->setFixedSize(side, side);
    auto* row = new QHBoxLayout;
    row->addWidget(sample);
    row->addWidget(caption);
    // The stretch keeps the sample and caption packed at the left of their grid cell.
    row->addStretch();
    return row;
}

QListWidget* galaxyList(const char* name, const QString& heading, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(heading);
    // The minimum size is counted in the list's own font: 28 characters wide by 13 lines high.
    list->setMinimumSize(charsWide(list, 28), linesHigh(list, 13));
    return list;
}

} // namespace

SdSearchForm::SdSearchForm(GameSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setUpWindow(this, "sdSearchForm", tr("Click here and drag to move this form."));
    QLabel* heading = headingLabel("Label2", tr("Supply / Demand Search"), 1.6, this);
    normalGoodsOption_ = optionButton("normalGoodsOption", tr("Normal Goods"), this);
    QRadioButton* black = optionButton("blackMarketGoodsOption", tr("Black Market Goods"), this);
    // The clicked signal comes only from the player, not from setChecked, which is why openSearch
    // calls chooseMarket itself. Clicking the option already chosen still fires it, which empties
    // the results and refills the goods.
    connect(normalGoodsOption_, &QRadioButton::clicked, this,
            [this] { chooseMarket(MarketKind::tradingPost); });
    connect(black, &QRadioButton::clicked, this, [this] { chooseMarket(MarketKind::blackMarket); });
    goodCombo_ = new QComboBox(this);
    goodCombo_->setObjectName(QStringLiteral("goodCombo"));
    goodCombo_->setMinimumContentsLength(20);
    goodCombo_->setAccessibleName(tr("Select a good"));
    // The activated signal fires only when the player picks an item, so the clear and
    // setCurrentIndex(-1) in chooseMarket never start a search. Picking the good already shown
    // runs the search again.
    connect(goodCombo_, &QComboBox::activated, this, &SdSearchForm::goodCombo_Click);
    supplyingBox_ = galaxyList("supplyingBox", tr("Galaxies Supplying"), this);
    demandingBox_ = galaxyList("demandingBox", tr("Galaxies Demanding"), this);
    QLabel* note = captionLabel("Label5",
                                tr("Galaxies supplying are highlighted in green on the main map, "
                                   "galaxies demanding are highlighted in red."),
                                this);
    note->setWordWrap(true);
    QPushButton* done = actionButton("doneButton", tr("OK"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(normalGoodsOption_, 1, 0);
    grid->addWidget(black, 1, 1);
    grid->addWidget(captionLabel("Label1", tr("Select a good:"), this), 2, 0);
    grid->addWidget(goodCombo_, 2, 1);
    grid->addLayout(sampledCaption("supplyingSample", kGreen, BoxMark::supplying,
                                   captionLabel("Label3", tr("Galaxies Supplying:"), this)),
                    3, 0);
    grid->addLayout(sampledCaption("demandingSample", kRed, BoxMark::demanding,
                                   captionLabel("Label4", tr("Galaxies Demanding:"), this)),
                    3, 1);
    grid->addWidget(supplyingBox_, 4, 0);
    grid->addWidget(demandingBox_, 4, 1);
    grid->addWidget(note, 5, 0, 1, 2);
    grid->addWidget(done, 6, 0, 1, 2, Qt::AlignCenter);
    // With a fixed size constraint the dialog always takes its layout's size hint and the player
    // cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void SdSearchForm::openSearch() {
    // Each opening starts on the trading post with no good picked. setChecked does not emit
    // clicked, so the goods are filled by the call that follows.
    normalGoodsOption_->setChecked(true);
    chooseMarket(MarketKind::tradingPost);
    // Beside the map, so that the boxes it draws there can be seen.
    adjustSize();
    // The form must have been made with a parent window, because that window is read here.
    const QWidget& window = *parentWidget();
    // The dialog's right edge sits 16 pixels inside the parent's right edge and 40 pixels below
    // its top. For example, a 1000-pixel-wide parent and a 300-pixel-wide dialog give x = 684 in
    // the parent's coordinates, which is then mapped to the screen.
    move(window.mapToGlobal(QPoint(window.width() - width() - 16, 40)));
    exec();
    // exec blocks until the dialog closes. The map's search marks are then ended however it was
    // closed: OK, Escape or the close box.
    session_.endSearch();
}

void SdSearchForm::chooseMarket(MarketKind kind) {
    // The market is kept so that goodCombo_Click searches the market whose goods the combo now
    // lists.
    kind_ = kind;
    supplyingBox_->clear();
    demandingBox_->clear();
    // Clearing the combo and the lists first leaves no results from the other market on show.
    goodCombo_->clear();
    const Catalogue& catalogue = session_.catalogue();
    if (kind == MarketKind::tradingPost) {
        for (const std::string& name : catalogue.goodsNames)
            goodCombo_->addItem(qtext(name));
    } else {
        for (const std::string& name : catalogue.blackGoodsNames)
            goodCombo_->addItem(qtext(name));
    }
    goodCombo_->setCurrentIndex(-1); // nothing is picked until the player picks
}

void SdSearchForm::goodCombo_Click(int index) {
    // An index of -1 means no item is chosen, and nothing is searched.
    if (index < 0) return;
    const GameState& state = session_.state();
    // The combo's rows are counted from 0 but the good is passed counted from 1. For example, the
    // first row searches good 1.
    const GoodSearch found = searchGood(state, kind_, index + 1);
    supplyingBox_->clear();
    demandingBox_->clear();
    // The result holds positions in state.galaxies; each is turned into that galaxy's name, in the
    // order searchGood returned them.
    for (int g : found.supplying)
        supplyingBox_->addItem(qtext(state.galaxies[g].name));
    for (int g : found.demanding)
        demandingBox_->addItem(qtext(state.galaxies[g].name));
    // The same result is handed to the session, which puts its boxes on the main map.
    session_.showSearch(found);
}

} // namespace zt
