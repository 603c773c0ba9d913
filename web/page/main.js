// SPDX-License-Identifier: MIT
// The page starts as the desktop window does: the fields bound to the
// compiled core, the crown field focused with its placeholder "Sk" selected,
// two decimals. This runs as soon as the window's markup is parsed, and
// marks the page ready ('brevina-ready'); the about panel and the price
// lists, later in the page, are bound once the whole page is there.
function decimalSeparatorOfLocale() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const mark = parts.find((part) => part.type === 'decimal')?.value ?? '.';
  return mark.length === 1 ? mark : '.';
}

function startWindow() {
  const focus = new WindowFocus();
  const alert = new OverflowAlert(document.getElementById('overflowAlert'), focus);
  const edtSK = new AmountField(document.getElementById('edtSK'), 0, focus);
  const edtEURO = new AmountField(document.getElementById('edtEURO'), 1, focus);
  const core = CoreBridge.create([edtSK, edtEURO], (message) => alert.showWhenIdle(message));
  core.setDecimalSeparator(decimalSeparatorOfLocale());
  for (const field of [edtSK, edtEURO]) {
    field.bind(core);
    field.input.addEventListener('beforeinput', () => alert.hide());
  }
  focus.track([edtSK, edtEURO], (left) => core.exit(left.number));

  const fits = [edtSK, edtEURO].map((field) => new ResultFit(field.input));
  const fitBoth = () => fits.forEach((fit) => fit.update());
  for (const field of [edtSK, edtEURO]) field.input.addEventListener('input', fitBoth);
  const results = new ResultAnnouncer(document.getElementById('resultStatus'), [edtSK, edtEURO], focus);
  const round = (decimals) => {
    core.round(decimals);
    fitBoth();
    announcePrecision(core.decimals());
    results.announce();
  };
  const popups = new OpenPopup();
  const menu = new RoundingMenu(document.getElementById('PopupMenu1'), document.getElementById('imgOptions'),
    focus, popups, round);
  describeControls(core.decimals());

  // The first typed character replaces the placeholder.
  focus.enter(edtSK);
  edtSK.input.focus();
  edtSK.input.select();
  fitBoth();
  performance.mark('brevina-ready');
  document.body.dataset.state = 'ready';
  return { core, focus, menu, popups };
}

function startAboutPanel({ core, focus, menu, popups }) {
  const about = new AboutPanel(document.getElementById('frmAbout'), document.getElementById('imgAbout'), focus,
    popups);
  const choose = (decimals) => () => {
    menu.choose(document.getElementById(`Round${decimals}`));
    return true;
  };
  bindPageKeys({
    openRoundingMenu: () => (menu.open(), true),
    round2: choose(2),
    round3: choose(3),
    round4: choose(4),
    showAbout: () => (about.show(), true),
    closePopup: () => popups.escape(),
  });
  listPageKeys(document.getElementById('keyList'));
  describeControls(core.decimals());
}

function startPriceLists() {
  const workerSource = `${document.getElementById('coreLoader').textContent}\n${
    document.getElementById('priceListWorker').textContent}`;
  new PriceListPanel(document.getElementById('priceLists'), CoreBridge.compiledModule, workerSource);
}

const theWindow = startWindow();
document.addEventListener('DOMContentLoaded', () => {
  startAboutPanel(theWindow);
  startPriceLists();
});
