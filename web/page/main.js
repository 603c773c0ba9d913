// SPDX-License-Identifier: MIT
// The page starts with the fields bound to the compiled core, both empty
// (their placeholders "Sk" and "€" show) and the crown field focused, two
// decimals. This runs as soon as the window's markup is parsed, and
// marks the page ready ('brevina-ready') once a typed amount converts;
// what no keystroke in a field needs follows: the window's pictures right
// after this script (window_pictures.js), and the rounding menu, the about
// panel, the page's keys, the controls' descriptions and the price lists
// once the whole page is there.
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
  const notice = new EditNotice(document.getElementById('editNotice'));
  edtSK.bind(new AmountEdits(edtSK, edtEURO, core, notice));
  edtEURO.bind(new AmountEdits(edtEURO, edtSK, core, notice));
  for (const field of [edtSK, edtEURO]) field.input.addEventListener('beforeinput', () => alert.hide());
  focus.track([edtSK, edtEURO], (left) => core.exit(left.number));
  focus.enter(edtSK);
  edtSK.input.focus();

  // Made after the focus, which would fit the field at once: each field is
  // fitted when the browser first lays it out, before the first frame.
  const fits = [edtSK, edtEURO].map((field) => new ResultFit(field.input));
  const fitBoth = () => fits.forEach((fit) => fit.update());
  for (const field of [edtSK, edtEURO]) field.input.addEventListener('input', fitBoth);
  const results = new ResultAnnouncer(document.getElementById('resultStatus'), [edtSK, edtEURO], focus);
  performance.mark('brevina-ready');
  document.body.dataset.state = 'ready';
  return { core, focus, fitBoth, results };
}

function startPopups({ core, focus, fitBoth, results }, precisions) {
  const round = (decimals) => {
    core.round(decimals);
    fitBoth();
    announcePrecision(core.decimals());
    results.announce();
  };
  const popups = new OpenPopup();
  addRoundingItems(document.getElementById('PopupMenu1'), precisions, core.decimals());
  const menu = new RoundingMenu(document.getElementById('PopupMenu1'), document.getElementById('imgOptions'),
    focus, popups, round);
  const about = new AboutPanel(document.getElementById('frmAbout'), document.getElementById('imgAbout'), focus,
    popups);
  const keys = pageKeysFor(precisions);
  bindPageKeys(keys, {
    openRoundingMenu: () => (menu.open(), true),
    round: ({ decimals }) => (menu.choose(document.getElementById(`Round${decimals}`)), true),
    showAbout: () => (about.show(), true),
    closePopup: () => popups.escape(),
  });
  listPageKeys(document.getElementById('keyList'), keys);
  describeControls(core.decimals());
}

function startPriceLists(core, precisions) {
  const workerSource = ['coreLoader', 'singleByteCharacters', 'priceListWorker']
    .map((script) => document.getElementById(script).textContent).join('\n');
  new PriceListPanel(document.getElementById('priceLists'), CoreBridge.compiledModule, workerSource, precisions);
  bindPriceListProposals(core, document.getElementById('priceOptions'));
}

const theWindow = startWindow();
document.addEventListener('DOMContentLoaded', () => {
  const precisions = theWindow.core.precisions();
  startPopups(theWindow, precisions);
  startPriceLists(theWindow.core, precisions);
});
