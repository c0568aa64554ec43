// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tradeForm.h"

#include "ui/GameSession.h"
#include "ui/TradeList.h"
#include "ui/form_parts.h"
#include "ui/look.h"
#include "ui/messages.h"
#include "ui/purchaseForm.h"
#include "ui/scrapForm.h"
#include "ui/sellForm.h"
#include "ui/shown_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zt {

namespace {

// Room for the rows of a list before it scrolls.
constexpr int kListRows = 8;

// One framed list with the headings of its three columns above it.
TradeList* framedList(const char* frameName, const char* headingName, const char* listName,
                      const QString& name, const QString& price, const QString& quantity,
                      int mostRows, QHBoxLayout* lists, QWidget* parent) {
    // The frame is parented to the dialog, and the heading, list and column layout belong to the
    // frame, so Qt deletes all of them with the window. The returned list pointer therefore lives
    // as long as the dialog.
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(frameName));
    frame->setFrameShape(QFrame::StyledPanel);
    // The padding after the last heading takes no room, as in the rows below it.
    QLabel* heading =
        captionLabel(headingName, TradeList::rowText(name, price, quantity).trimmed(), frame);
    // The heading is set in the list's font, and its text comes from TradeList::rowText, so the
    // three heading words line up over the columns of the rows below.
    heading->setFont(TradeList::listFont());
    auto* list = new TradeList(listName, kListRows, mostRows, frame);
    list->setColumns({name, price, quantity});
    auto* column = new QVBoxLayout(frame);
    // The gap is half the average character width, in whole pixels: an average of 9 pixels gives 4
    // above and 4 below. The left and right edges stay at zero.
    const int gap = frame->fontMetrics().averageCharWidth() / 2;
    column->setContentsMargins(0, gap, 0, gap); // the lists' own edges set them apart
    column->addWidget(heading);
    column->addWidget(list);
    // Each frame gets a stretch of 1, so the three lists share the width evenly.
    lists->addWidget(frame, 1);
    return list;
}

} // namespace

namespace {

// The name of the window of a market.
const char* windowName(MarketKind kind) {
    // Any kind other than the Trading Post gets the Black Market's object name.
    return kind == MarketKind::tradingPost ? "tradeForm" : "blackMarketForm";
}

} // namespace

TradeForm::TradeForm(GameSession& session, QWidget* parent, MarketKind kind)
    : QDialog(parent), session_(session), kind_(kind) {
    const bool post = kind == MarketKind::tradingPost;
    setUpWindow(this, windowName(kind), post ? tr("Trade") : tr("Black Market Trading"));

    // The title starts empty. openMarket fills it each time the window is shown, from the state at
    // that moment.
    title_ = headingLabel(post ? "tradeFormTitle" : "blackMarketTitle", QString(), 1.6, this);
    auto* lists = new QHBoxLayout;
    // Both market lists are made for at most kSupplySlots rows, and the inventory list for up to
    // kGoods rows.
    goodsForSaleList_ = framedList("Frame1", "Label1", "goodsForSaleList", tr("Goods For Sale:"),
                                   tr("Cost:"), tr("Quantity:"), kSupplySlots, lists, this);
    goodsWantedList_ = framedList("Frame2", "Label3", "goodsWantedList", tr("Goods Wanted:"),
                                  tr("Cost:"), tr("Quantity:"), kSupplySlots, lists, this);
    yourInventoryList_ = framedList("Frame3", "Label4", "yourInventoryList", tr("Your Inventory:"),
                                    post ? tr("Bought At:") : tr("Bought At::"), tr("Quantity:"),
                                    kGoods, lists, this);
    // Only the for-sale list and the inventory react to a chosen row. The wanted list only shows
    // what this market buys.
    connect(goodsForSaleList_, &TradeList::rowChosen, this, &TradeForm::goodsForSaleList_DblClick);
    connect(yourInventoryList_, &TradeList::rowChosen, this,
            &TradeForm::yourInventoryList_DblClick);

    QLabel* help =
        captionLabel("Label5",
                     tr("Double-click a good for sale to buy it, double click an item in "
                        "your inventory to sell. You will then be asked to confirm you "
                        "order and enter the quantity."),
                     this);
    help->setWordWrap(true);
    QPushButton* prices = actionButton("normalPricesButton", tr("&Normal Goods Prices"), this);
    // This connects a signal to a signal: a click is passed on as pricesAsked for whoever holds
    // the guide to this market's goods.
    connect(prices, &QPushButton::clicked, this, &TradeForm::pricesAsked);
    QPushButton* done = doneButton(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(prices);
    buttons->addWidget(done);
    auto* foot = new QVBoxLayout;
    foot->addWidget(help);
    foot->addLayout(buttons);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(
        decorativePicture(session.dataFolder(), post ? "trade.jpg" : "blackmarket.jpg", this));
    // With a stretch of 1, the help text and buttons take all the width the picture leaves.
    bottom->addLayout(foot, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(lists);
    layout->addLayout(bottom);
    // Narrow sides leave the width to the lists.
    QMargins sides = layout->contentsMargins();
    // Only the left and right margins are narrowed. The top and bottom keep the layout's default.
    sides.setLeft(fontMetrics().averageCharWidth() / 2);
    sides.setRight(sides.left());
    layout->setContentsMargins(sides);
}

MarketView TradeForm::market() const {
    // Nothing is cached: every fill rebuilds the view from the current state, so the lists show
    // each deal as soon as it is made.
    return marketHere(session_.state(), session_.catalogue(), kind_);
}

void TradeForm::openMarket() {
    title_->setText(shownText(marketTitle(session_.state(), kind_)));
    fillForSale();
    fillWanted();
    // Passing good 0 with orFirst false asks for no particular inventory row to be selected when
    // the window opens.
    fillInventory(0, false);
    // exec blocks until the player closes the window, and deals made meanwhile refresh the lists
    // through afterPurchase and afterSale.
    exec();
}

void TradeForm::fillForSale() {
    goodsForSaleList_->setRows(forSaleRows(market()));
}

void TradeForm::fillWanted() {
    goodsWantedList_->setRows(wantedRows(market()));
}

void TradeForm::fillInventory(int good, bool orFirst) {
    yourInventoryList_->setRows(inventoryRows(market()));
    // The loop does not stop at a match, so if two rows hold the same good, the later one ends up
    // selected.
    for (int row = 0; row < yourInventoryList_->count(); ++row)
        if (yourInventoryList_->good(row) == good) yourInventoryList_->setCurrentRow(row);
    // Row 0 is selected only when no row is current, orFirst is asked and the list has rows; an
    // empty inventory stays unselected.
    if (!yourInventoryList_->currentItem() && orFirst && yourInventoryList_->count() > 0)
        yourInventoryList_->setCurrentRow(0);
}

void TradeForm::goodsForSaleList_DblClick(QListWidgetItem* item) {
    if (!item) return;
    // The deal is opened by the row's 1-based position in the list. afterPurchase turns it back:
    // the third row (row 2) opens deal 3 and is reselected as row 2.
    purchaseForm().openDeal(goodsForSaleList_->row(item) + 1);
}

void TradeForm::yourInventoryList_DblClick(QListWidgetItem* item) {
    if (!item) return;
    // The good's number is read from the row itself, because the inventory's positions need not
    // match good numbers.
    const int good = yourInventoryList_->good(yourInventoryList_->row(item));
    // If this market buys the good, it is sold here. Otherwise the Black Market only answers with
    // a message, while the Trading Post offers to scrap it.
    if (buysGood(market(), good)) {
        sellForm().openDeal(good);
    } else if (kind_ == MarketKind::blackMarket) {
        showMessage(this, tr("Sorry, there is no demand for that item here."));
    } else if (scrapForm().offer(good)) {
        // The inventory is rebuilt only when the scrap offer returns true. Good 0 matches no row,
        // so the selection falls to the first row.
        fillInventory(0, true);
    }
}

void TradeForm::afterPurchase() {
    fillForSale();
    goodsForSaleList_->setCurrentRow(purchaseForm_->index() - 1);
    fillInventory(0, false);
}

void TradeForm::afterSale() {
    fillWanted();
    // The sold good's row is selected again while any of it is still carried; otherwise the first
    // row is.
    fillInventory(sellForm_->index(), true);
}

// Each deal window is created on first use, parented to this dialog, and connected once, so
// calling it again never adds a second dealt connection.
PurchaseForm& TradeForm::purchaseForm() {
    if (!purchaseForm_) {
        purchaseForm_ = new PurchaseForm(session_, kind_, this);
        connect(purchaseForm_, &DealDialog::dealt, this, &TradeForm::afterPurchase);
    }
    return *purchaseForm_;
}

SellForm& TradeForm::sellForm() {
    if (!sellForm_) {
        sellForm_ = new SellForm(session_, kind_, this);
        connect(sellForm_, &DealDialog::dealt, this, &TradeForm::afterSale);
    }
    return *sellForm_;
}

ScrapForm& TradeForm::scrapForm() {
    // The scrap window has no dealt signal hooked up; the caller refreshes the inventory from
    // offer's result instead.
    if (!scrapForm_) scrapForm_ = new ScrapForm(session_, this);
    return *scrapForm_;
}

} // namespace zt
